// The first two title blocks in their own colours, into a queue from empty to
// full.
#include "tests/game/twins/title.h"

TWIN_CASES(0ABEDA, 200) { title::blocks_case(c, rng); }
