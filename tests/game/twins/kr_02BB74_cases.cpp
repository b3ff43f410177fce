// Object anchored to layer 2: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02BB74, 256) { ground_cases::anchored(c, rng); }
