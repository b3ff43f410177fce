// The right side part's settle step about its end, and the side body.
#include "tests/game/twins/sides_cases.h"

TWIN_CASES(047C6C, 300) { sides_cases::settle(c, rng, SIDE_RIGHT, 1); }
