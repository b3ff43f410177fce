// Projected sprite: the list near full or not, depths at the edges of the
// accepted divisors or anywhere, positions whose division fits or overflows.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(029B76, 256) { depth_list::object_in_depth(c, rng, true); }
