// The ground carrier's descent: see ground_carrier_cases.h.
#include "tests/game/twins/ground_carrier_cases.h"

TWIN_CASES(040EBC, 300) { ground_carrier_cases::descent(c, rng); }
