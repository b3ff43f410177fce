// Depth-keyed sprite: the list near full or not, depths at the edges of the
// accepted divisors or anywhere.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(029A0E, 256) { depth_list::object_in_depth(c, rng, false); }
