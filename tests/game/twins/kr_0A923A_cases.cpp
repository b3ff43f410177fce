// Late split group: frames before and from 1248, odd and even, the list
// with room for every part, some or none, the counters below, at and above
// 0. No sound may play (outside play, the operator option or the run-time
// gate off): past the gate the request goes on in code the scene's copy
// does not carry.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A923A, 300) {
  scene::sprites(c, rng);
  c.ram16(SCENE_FRAME, scene::frame(rng, {1247, 1248, 1249, 1290}));
  c.a[2] = scene::locals(c, rng);
  scene::sound_gate_closed(c, rng);
}
