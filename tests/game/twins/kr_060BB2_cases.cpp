// Hatch timers: see hatch_carrier_cases::timers.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(060BB2, 300) { hatch_carrier_cases::timers(c, rng); }
