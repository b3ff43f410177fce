// Drifting sprite: its first frame, on and off the frames where it climbs,
// drawn into a list with room or full, no sound able to start.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A8EA6, 150) {
  scene::first_frame(c, rng);
  scene::sprites(c, rng);
  scene::sound_gate_closed(c, rng);
  c.ram32(LAYER3_X, rng.next());
  c.ram32(LAYER3_Y, rng.next());
  c.sr = task::sr(rng);
}
