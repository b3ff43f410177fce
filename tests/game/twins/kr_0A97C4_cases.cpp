// The fade before, at and after its first and last frames (433, 482) and
// where its colours change (462, 463), with room in the queue or not.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A97C4, 300) {
  scene::colour_queue(c, rng, 1);
  uint16_t frame = scene::frame(rng, {433, 462, 482});
  if (rng.one_in(10)) frame = uint16_t(rng.next());
  c.ram16(SCENE_FRAME, frame);
}
