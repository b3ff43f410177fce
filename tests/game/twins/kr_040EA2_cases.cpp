// The ground carrier's approach: see ground_carrier_cases.h.
#include "tests/game/twins/ground_carrier_cases.h"

TWIN_CASES(040EA2, 300) { ground_carrier_cases::carrier(c, rng, ground_carrier_cases::speed(rng)); }
