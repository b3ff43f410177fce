// All five title blocks in the first table's colours, into a queue from empty to
// full.
#include "tests/game/twins/title.h"

TWIN_CASES(0AC00C, 200) { title::blocks_case(c, rng); }
