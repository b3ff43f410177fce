// The colour blocks into a queue with room for the block or not.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A9754, 200) { scene::colour_queue(c, rng, 1); }
