// Popped out: steering along the course with the timer running, or, at 1
// and 0, on into the turn with its gun aim.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E834, 300) {
  gunflyer_cases::plane_flyer(c, rng, true);
  if (rng.one_in(2)) c.ram16(c.a[4] + GF_TIMER, uint16_t(rng.below(3)));
}
