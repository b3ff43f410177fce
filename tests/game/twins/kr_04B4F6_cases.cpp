// The nearer player by screen position.
#include "tests/game/twins/targeting_cases.h"

TWIN_CASES(04B4F6, 300) { targeting_cases::nearest_case(c, rng, false); }
