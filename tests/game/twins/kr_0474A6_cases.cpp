// The left arm's set-up over a slot holding anything.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(0474A6, 24) { arms_cases::setup(c, rng, ARM_LEFT); }
