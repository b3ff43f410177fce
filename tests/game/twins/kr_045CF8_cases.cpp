// The left gun body: attached or drifting, on the plane or below it, its
// hit points lost, out of reach, at the wreck edge (never below it: the
// left body leaves its wreck to the boss code) or under lasers only.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045CF8, 300) { guns_cases::body(c, rng, guns_cases::gun(c, rng, false), {false, false}); }
