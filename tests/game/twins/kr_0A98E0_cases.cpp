// The colour blocks into a queue with room for all 8, some or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A98E0, 200) { scene::colour_queue(c, rng, 8); }
