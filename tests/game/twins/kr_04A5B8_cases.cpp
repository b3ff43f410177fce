// The homing flyer's run at the nearer player: either player or both
// targetable, the goal x at and beside the brake's 5120 with the run's
// timer running, at 0 or out; steering toward the goal otherwise.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A5B8, 300) {
  flyer_cases::At at = flyer_cases::homing(c, rng);
  flyer_cases::players_at(c, rng, at, flyer_cases::goal_distance(rng));
}
