// Drifting sprite: see scene::drifting.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A90EE, 150) { scene::drifting(c, rng); }
