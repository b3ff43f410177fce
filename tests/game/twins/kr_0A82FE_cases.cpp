// Pre-projected composite object with its effect: the list with room for
// all five sprites, some or none, the effect running, at its last frame or
// run out, the colour queue with room or full.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A82FE, 300) {
  scene::sprites(c, rng);
  c.ram32(SCENE_OFFSET_X, rng.next());
  c.ram32(SCENE_OFFSET_Z, rng.next());
  scene::effect(c, rng);
  scene::colour_queue(c, rng, 1);
}
