// Flat list C emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02CF44, 300) { emitter_cases::flat(c, rng, FLAT_LIST_C, FLAT_LIST_C_END); }
