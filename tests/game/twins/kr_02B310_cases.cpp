// Ground object on layer 3: see ground_cases.h.
#include "tests/game/twins/ground_cases.h"

TWIN_CASES(02B310, 256) { ground_cases::tile_member(c, rng, 3, true); }
