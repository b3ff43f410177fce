// Waiting for the aim while slowing: the turret on its aim (the firing run
// starts, its clock at 0, so a shot may be due) or not, on every frame of
// the aim clock.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E890, 300) {
  gunflyer_cases::plane_flyer(c, rng, false);
  uint32_t a4 = c.a[4];
  if (rng.one_in(2)) c.ram16(a4 + GF_AIM_CLOCK, uint16_t(rng.next() & ~7u));  // the next frame is no new aim
}
