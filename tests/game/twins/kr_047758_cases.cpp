// The right arm's routine setter, with hit points on both sides of 0.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(047758, 64) { arms_cases::setter(c, rng, ARM_RIGHT); }
