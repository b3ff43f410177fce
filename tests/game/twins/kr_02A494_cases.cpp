// Layer 3 offset list emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02A494, 300) { emitter_cases::offset(c, rng, 3); }
