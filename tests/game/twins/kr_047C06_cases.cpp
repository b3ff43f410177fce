// The right side part's slide-out started, at any place of the part.
#include "tests/game/twins/sides_cases.h"

TWIN_CASES(047C06, 300) { sides_cases::slide(c, rng, SIDE_RIGHT, 1, true); }
