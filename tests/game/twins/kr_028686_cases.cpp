// The item carrier's start, then its first frame: see carrier_cases.h.
#include "tests/game/twins/carrier_cases.h"

TWIN_CASES(028686, 300) { carrier_cases::start(c, rng); }
