// Flat list H emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02DD84, 300) { emitter_cases::flat(c, rng, FLAT_LIST_H, FLAT_LIST_H_END); }
