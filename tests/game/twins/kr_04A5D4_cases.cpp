// The homing flyer's run at a table goal: the goal either side, at and
// beside the brake's 5120, the run's timer running, at 0 or out, and the
// course near the goal's direction or far off it.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A5D4, 300) {
  flyer_cases::At at = flyer_cases::homing(c, rng);
  int32_t d = flyer_cases::goal_distance(rng);
  c.ram32(c.a[4] + FL_GOAL_X, at.x - uint32_t(at.camera) + uint32_t(rng.one_in(2) ? d : -d));
}
