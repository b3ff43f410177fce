// Flat list E emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02D544, 300) { emitter_cases::flat(c, rng, FLAT_LIST_E, FLAT_LIST_E_END); }
