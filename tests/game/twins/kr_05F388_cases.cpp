// Engine: see hatch_carrier_cases::engine.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(05F388, 300) { hatch_carrier_cases::engine(c, rng); }
