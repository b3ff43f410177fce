// The beam: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(042684, 300) { children_cases::beam(c, rng); }
