// Hatch update: see hatch_carrier_cases::update.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(061174, 300) { hatch_carrier_cases::update(c, rng); }
