// Right wing and its beam: see hatch_carrier_cases::wing.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(05FA6C, 300) { hatch_carrier_cases::wing(c, rng, false); }
