// Camera turn: its first frame, up to the wait, from any angles.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A8E6C, 100) {
  scene::first_frame(c, rng);
  scene::view(c, rng);
}
