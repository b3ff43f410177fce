// Split group: odd and even frames, the list with room or full part way,
// the zoom countdown running, just run out or at any word.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A9056, 300) {
  scene::sprites(c, rng);
  c.a[2] = scene::locals(c, rng);
}
