// The homing flyer's recoil: the timer running, at 0 (the jump toward the
// trailing point and the drift) or out.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A870, 300) { flyer_cases::homing(c, rng); }
