// The right arm drifting off: the timer about running out (then the fall
// and the explosion).
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047966, 300) { arms_cases::arm(c, rng, ARM_RIGHT, 1, false, true); }
