// Closing the shot table: none, one, some and all 64 entries written.
#include "tests/game/twins/hitbox_cases.h"

TWIN_CASES(02561E, 100) {
  static constexpr uint32_t ENTRIES[] = {0, 1, 2, 63, 64};
  uint32_t entries = rng.one_in(2) ? rng.pick(ENTRIES) : rng.below(SHOT_BOX_MAX + 1);
  c.ram32(SHOT_BOX_PTR, SHOT_BOXES + SHOT_BOX_BYTES * entries);
  c.ram16(SHOT_BOX_COUNT, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
