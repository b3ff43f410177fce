// The right side part's set-up over a slot holding anything.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047BC4, 24) { arms_cases::setup(c, rng, SIDE_RIGHT); }
