// The falling projectile's start: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(0422AE, 300) { children_cases::start(c, rng); }
