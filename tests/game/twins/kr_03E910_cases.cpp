// The gun turning back to the heading: on it, near it or far from it, its
// animation at and before the wrap.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E910, 300) {
  gunflyer_cases::plane_flyer(c, rng, true);
  uint32_t a4 = c.a[4];
  uint16_t heading = uint16_t(rng.next());
  c.ram16(a4 + GF_HEADING, heading);
  c.ram16(a4 + GF_GUN_ANGLE, gunflyer_cases::angle_near(rng, uint8_t(heading >> 8)));
  c.ram16(a4 + GF_GUN_FRAME, uint16_t(rng.one_in(3) ? 11 : rng.below(12)));
}
