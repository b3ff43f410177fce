// The right arm's fall: the timer about running out.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047990, 300) { arms_cases::arm(c, rng, ARM_RIGHT, 1, false, true); }
