// Flat list F emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02D844, 300) { emitter_cases::flat(c, rng, FLAT_LIST_F, FLAT_LIST_F_END); }
