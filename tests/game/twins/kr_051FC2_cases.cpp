// The turret still waiting: its y word just beyond the reach and far.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(051FC2, 200) { turret_cases::turret(c, rng, true); }
