// The right gun set up over a slot of any contents.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(0460DA, 30) { guns_cases::gun(c, rng, true); }
