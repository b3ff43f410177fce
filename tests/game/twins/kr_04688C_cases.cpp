// The right gun's fly-off: gone once its last draw lies above -223, else the
// turn toward straight up, the velocity easing toward speed 384 and the
// body from its hits on.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(04688C, 300) { guns_cases::fly_off(c, rng, guns_cases::gun(c, rng, true)); }
