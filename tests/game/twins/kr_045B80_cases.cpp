// The left gun's return step: the timer running or out, an entry or the
// dock anywhere in the script, the dock column and row and the depth bound
// within reach.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045B80, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, false), true, false, {false, false}); }
