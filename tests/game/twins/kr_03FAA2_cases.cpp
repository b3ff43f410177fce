// The homing enemy's start over its first flight frame: with and without
// an item, any initial heading, either player or both targetable (equal
// distances among them through the made-up tables), the random word and
// its rotation by word +2, and the shots' damage within its 8 hit points.
#include "tests/game/twins/homing_cases.h"

TWIN_CASES(03FAA2, 300) {
  homing_cases::enemy(c, rng);
  uint32_t a4 = c.a[4];
  c.ram8(a4 + HM_START_HEADING, uint8_t(rng.next()));
  // One shot's damage only, 0..4 (both beams of a two-beam shot may hit):
  // the start's 8 hit points survive it.
  uint32_t hitting = rng.below(SHOT_BOX_MAX);
  for (uint32_t i = 0; i < SHOT_BOX_MAX; i++) {
    uint16_t amount = uint16_t(i == hitting ? rng.below(5) : 0);
    c.ram16(SHOT_BOXES + SHOT_BOX_BYTES * i + SHOT_DAMAGE, uint16_t(rng.below(4) << 14 | amount));
  }
}
