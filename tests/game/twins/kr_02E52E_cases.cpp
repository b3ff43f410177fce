// Near 3-D point transform: as the far one, with the divisor down to 1, so
// that the quotient may not fit.
#include "tests/game/twins/camera_cases.h"

TWIN_CASES(02E52E, 300) { camera_cases::point(c, rng, -255, 767); }
