// The left arm's fall: the timer about running out, and any hit points, so
// that the strikes destroy the arm now and then.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(0476AC, 300) { arms_cases::arm(c, rng, ARM_LEFT, -1, false, false); }
