// Layer 2 offset list emitter.
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(02A914, 300) { emitter_cases::offset(c, rng, 2); }
