// The colour blocks into a queue with room for all 10, some or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A968A, 200) { scene::colour_queue(c, rng, 10); }
