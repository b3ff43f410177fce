// The right gun's return step: the timer running or out, an entry or the
// dock anywhere in the script, behind skipped commands now and then, the
// dock column and row and the depth bound within reach; the right body
// with every path.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046376, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, true), true, false); }
