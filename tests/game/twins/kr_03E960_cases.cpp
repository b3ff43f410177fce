// Flying off: the heading on the course, near it or far from it, at any
// speed.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E960, 300) {
  gunflyer_cases::plane_flyer(c, rng, true);
  uint32_t a4 = c.a[4];
  uint8_t course = uint8_t(rng.next());
  c.ram8(a4 + GF_COURSE, course);
  c.ram16(a4 + GF_HEADING, gunflyer_cases::angle_near(rng, course));
}
