// The last two title blocks moved toward their own colours by 8, into a queue from empty to
// full.
#include "tests/game/twins/title.h"

TWIN_CASES(0ABEB0, 200) { title::blocks_case(c, rng); }
