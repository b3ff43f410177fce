// Composite object at the camera plus the offsets: in sight (near or far
// enough for the divided zoom) or not, the list with room for all three
// sprites, one, two or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A7EC0, 300) { scene::offset_object(c, rng); }
