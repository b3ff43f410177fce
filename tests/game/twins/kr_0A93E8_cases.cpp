// Two-frame pair: the first frame word negative, 0 or above (the second
// drawn whatever its sign), the list with room for both, one or none.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A93E8, 200) {
  static constexpr uint16_t FRAMES[] = {0xFFFF, 0, 1, 2, 0x7FFF, 0x8000};
  scene::sprites(c, rng);
  c.a[3] = depth_list::task_frame(rng);
  c.ram16(c.a[3], rng.one_in(2) ? rng.pick(FRAMES) : uint16_t(rng.next()));
  c.ram16(c.a[3] + 2, rng.one_in(2) ? rng.pick(FRAMES) : uint16_t(rng.next()));
}
