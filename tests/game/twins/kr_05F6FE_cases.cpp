// Left wing: see hatch_carrier_cases::wing.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(05F6FE, 300) { hatch_carrier_cases::wing(c, rng, true); }
