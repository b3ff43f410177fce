// Sprite group: the list with room for all six parts, some or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A8FF6, 200) { scene::sprites(c, rng); }
