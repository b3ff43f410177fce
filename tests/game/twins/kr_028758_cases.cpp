// The item carrier's flight: see carrier_cases.h.
#include "tests/game/twins/carrier_cases.h"

TWIN_CASES(028758, 300) { carrier_cases::flight(c, rng); }
