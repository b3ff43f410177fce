// The left side part's slide step: about the overshoot, the depth offset
// about 0, the side body in each of its states.
#include "tests/game/twins/sides_cases.h"

TWIN_CASES(0479F0, 300) { sides_cases::slide(c, rng, SIDE_LEFT, -1, false); }
