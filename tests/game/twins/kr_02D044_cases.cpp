// Flat list D emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02D044, 300) { emitter_cases::flat(c, rng, FLAT_LIST_D, FLAT_LIST_D_END); }
