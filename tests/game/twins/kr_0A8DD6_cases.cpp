// Drifting sprite: see scene::drifting.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A8DD6, 150) { scene::drifting(c, rng); }
