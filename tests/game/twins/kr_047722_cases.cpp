// The right arm's set-up over a slot holding anything.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047722, 24) { arms_cases::setup(c, rng, ARM_RIGHT); }
