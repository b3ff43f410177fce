// Timed pair: its first frame, with the table's first frame below, at and
// above the scene frame (only a frame strictly below it is taken) and a
// selector of 0 or not; the pair drawn into a list with room or not.
#include "tests/game/twins/scene.h"

TWIN_CASES(0A936A, 200) {
  scene::first_frame(c, rng);
  scene::view(c, rng);
  scene::sprites(c, rng);
  uint16_t frame = uint16_t(rng.range(0, 1379));
  c.ram16(SCENE_FRAME, frame);
  uint16_t first = uint16_t(rng.one_in(2) ? frame + rng.range(-1, 1) : rng.next());
  c.rom16(0x0AA552, first);
  c.rom16(0x0AA554, uint16_t(rng.one_in(2) ? 0 : rng.next()));
}
