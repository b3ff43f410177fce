// The path flyer's lift-off: its timer running or out, when the steep
// climb starts at once toward a random course.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A1F4, 300) {
  flyer_cases::climbing(c, rng, rng.one_in(2) ? PF_LIFT_DEPTH : flyer_cases::climb_depth(rng));
}
