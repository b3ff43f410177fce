// Flat list G emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02DB44, 300) { emitter_cases::flat(c, rng, FLAT_LIST_G, FLAT_LIST_G_END); }
