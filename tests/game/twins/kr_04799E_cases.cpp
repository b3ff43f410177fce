// The left side part's set-up over a slot holding anything.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(04799E, 24) { arms_cases::setup(c, rng, SIDE_LEFT); }
