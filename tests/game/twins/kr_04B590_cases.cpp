// The nearer player by world position.
#include "tests/game/twins/targeting_cases.h"

TWIN_CASES(04B590, 300) { targeting_cases::nearest_case(c, rng, true); }
