// Second engine drawing: see hatch_carrier_cases::engine2.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(063FC0, 200) { hatch_carrier_cases::engine2(c, rng); }
