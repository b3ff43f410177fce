// Task sprites: even and odd frames, the depth list empty, with room for
// one sprite or none, or past full; any frame values.
#include "tests/game/twins/depth_list.h"

TWIN_CASES(0092CE, 256) {
  depth_list::list(c, rng);
  c.ram16(FRAME_PARITY, uint16_t(rng.below(2)));
  uint32_t frame = depth_list::task_frame(rng);
  c.a[6] = frame;
  for (uint32_t at = frame - 64; at < frame - 50; at += 2) c.ram16(at, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
