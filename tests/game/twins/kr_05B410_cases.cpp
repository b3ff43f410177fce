// Diving enemy set-up: any depth (the screen line's y scales with it),
// spawn course bytes around 64 and the ends, draw modes 0 and 1.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05B410, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0, 0x60000), uint16_t(rng.below(2)), rng.pick(VARIANTS));
  static constexpr uint8_t COURSES[] = {64, 0, 192, 63, 65, 0x80, 0xFF, 0x7F};
  if (rng.one_in(2)) c.ram8(d.at + DV_COURSE, rng.pick(COURSES));
}
