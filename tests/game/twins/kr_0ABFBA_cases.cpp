// Four title blocks moved toward the first table by 4, into a queue from empty to
// full.
#include "tests/game/twins/title.h"

TWIN_CASES(0ABFBA, 200) { title::blocks_case(c, rng); }
