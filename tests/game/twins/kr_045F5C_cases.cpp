// The left gun's end begun: the lasers locked on it let go (masks empty,
// full or few), then the first knock-off step runs the body.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045F5C, 200) { guns_cases::body(c, rng, guns_cases::gun(c, rng, false), {false, false}); }
