// Ground object on the plane under it: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02C0DE, 256) { ground_cases::plane_member(c, rng); }
