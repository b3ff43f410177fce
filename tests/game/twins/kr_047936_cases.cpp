// The right arm let go: the body's velocity at the decay's figures, lasers
// locked or not.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047936, 300) { arms_cases::arm(c, rng, ARM_RIGHT, 1, false, false); }
