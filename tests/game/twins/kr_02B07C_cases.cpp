// Ground object on layer 2: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02B07C, 256) { ground_cases::tile_member(c, rng, 2, false); }
