// The child of type 43: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(04221A, 300) { children_cases::spawn(c, rng, CHILD_WORD_TYPE); }
