// The ground carrier's start: see ground_carrier_cases.h.
#include "tests/game/twins/ground_carrier_cases.h"

TWIN_CASES(040E24, 300) { ground_carrier_cases::start(c, rng); }
