// Composite object at a world position: in sight or not (where the front
// pair can still be made), the list with room for all five sprites, some
// or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A94C6, 300) { scene::object(c, rng); }
