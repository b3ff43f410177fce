// Both modes of the generator: see type73_cases::generator.
#include "tests/game/twins/type73_cases.h"

TWIN_CASES(0670DC, 300) { type73_cases::generator(c, rng, true); }
