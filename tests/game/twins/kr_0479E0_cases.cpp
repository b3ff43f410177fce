// The left side part's slide-out started, at any place of the part.
#include "tests/game/twins/sides_cases.h"

TWIN_CASES(0479E0, 300) { sides_cases::slide(c, rng, SIDE_LEFT, -1, true); }
