// Composite object with its effect: in sight or not, the list with room
// for all five sprites, some or none, the effect running, at its last
// frame or run out, and the colour queue with room or full.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A7F46, 300) {
  scene::offset_object(c, rng);
  scene::effect(c, rng);
  scene::colour_queue(c, rng, 1);
}
