// The alternating block on odd and even scene frames, with room or not.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A9790, 200) {
  scene::colour_queue(c, rng, 1);
  c.ram16(SCENE_FRAME, uint16_t(rng.next()));
}
