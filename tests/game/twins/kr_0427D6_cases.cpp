// The beam's points against the players: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(0427D6, 300) { children_cases::beam_points(c, rng); }
