// Pre-projected composite object: offsets of both signs, the list with
// room for all three sprites, one, two or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A828A, 200) {
  scene::sprites(c, rng);
  c.ram32(SCENE_OFFSET_X, rng.next());
  c.ram32(SCENE_OFFSET_Z, rng.next());
}
