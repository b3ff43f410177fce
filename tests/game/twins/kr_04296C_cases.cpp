// The child of type 61: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(04296C, 300) { children_cases::spawn(c, rng, CHILD_LONG_TYPE); }
