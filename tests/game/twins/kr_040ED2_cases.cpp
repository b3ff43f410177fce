// The ground carrier's release: see ground_carrier_cases.h.
#include "tests/game/twins/ground_carrier_cases.h"

TWIN_CASES(040ED2, 300) { ground_carrier_cases::release(c, rng); }
