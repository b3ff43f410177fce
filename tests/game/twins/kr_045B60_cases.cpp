// The left gun's return begun: the return script's first entry or its dock.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045B60, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, false), true, true, {false, false}); }
