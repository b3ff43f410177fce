// A wreck piece of the ground carrier: see ground_carrier_cases.h.
#include "tests/game/twins/ground_carrier_cases.h"

TWIN_CASES(0411E0, 300) { ground_carrier_cases::wreck(c, rng); }
