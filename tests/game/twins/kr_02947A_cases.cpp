// Group entries on flat list F, whose other request bytes keep what they
// held.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02947A, 300) { emitter_cases::list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END); }
