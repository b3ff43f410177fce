// Pre-projected sprite: the list near full or not, keys at the edges of the
// accepted ones or anywhere.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(02EC24, 256) { depth_list::pre_projected(c, rng); }
