// Block chain: the list full, one short of it or roomy, depths refused by
// the first block or not, of either sign of the top byte.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(029606, 300) { depth_list::object_for_blocks(c, rng); }
