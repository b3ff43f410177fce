// Ground object on layer 1: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02B58C, 256) { ground_cases::tile_member(c, rng, 1, false); }
