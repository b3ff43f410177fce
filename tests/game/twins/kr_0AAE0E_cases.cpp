// First state: the camera near rounding steps or anywhere, anchor offsets
// that wrap the word, the lit flags as any earlier run left them, the
// colour queue with room or not.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AAE0E, 200) {
  uint32_t a4 = star_field::record(c, rng);
  star_field::camera(c, rng);
  for (uint32_t i = 0; i < 6 * ANCHOR_COUNT; i += 2)
    c.rom16(ANCHOR_OFFSETS + i, uint16_t(rng.one_in(2) ? rng.range(-1024, 1024) : rng.next()));
  for (uint32_t i = LIT; i < LIT + ANCHOR_COUNT * SUB_POINTS; i += 4) c.ram32(a4 + i, rng.next());
  star_field::colours(c, rng);
}
