// Ground object on layer 0: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02B394, 256) { ground_cases::tile_member(c, rng, 0, false); }
