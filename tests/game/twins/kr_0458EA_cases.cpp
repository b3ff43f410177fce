// The left gun set up over a slot of any contents.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(0458EA, 30) { guns_cases::gun(c, rng, false); }
