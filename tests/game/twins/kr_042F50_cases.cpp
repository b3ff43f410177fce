// The stored points against the players: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(042F50, 300) { children_cases::probe_points(c, rng); }
