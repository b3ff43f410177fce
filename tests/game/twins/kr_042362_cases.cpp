// The falling projectile's flight: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(042362, 300) { children_cases::flight(c, rng); }
