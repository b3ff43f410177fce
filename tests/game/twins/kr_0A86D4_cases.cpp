// Row loop: its first frame, one row scrolled and drawn into a list with
// room for it, part of it or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A86D4, 200) {
  scene::first_frame(c, rng);
  scene::sprites(c, rng);
  c.a[2] = depth_list::task_frame(rng);
  for (uint32_t at : {uint32_t(SCENE_OFFSET_X), uint32_t(SCENE_OFFSET_Z), c.a[2], c.a[2] + 4}) c.ram32(at, rng.next());
  c.sr = task::sr(rng);
}
