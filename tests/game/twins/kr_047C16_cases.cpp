// The right side part's slide step: about the overshoot, the depth offset
// about 0, the side body in each of its states.
#include "tests/game/twins/sides_cases.h"

TWIN_CASES(047C16, 300) { sides_cases::slide(c, rng, SIDE_RIGHT, 1, false); }
