// One frame of a frame-pointer list zoomed along each axis: plain frames of
// one tile, 2 x 2 blocks and runs.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(0324DC, 300) {
  Rom rom(c);
  FrameList list = frame_list(rom, rng, PLAIN_SQUARES, true, 8);
  c.a[1] = list.at;
  uint32_t size = list.size;
  registers(c, rng);
  c.d[6] = (rng.next() & 0xFFFF0000) | list.pick;
  zoom_row(c, rng, uint8_t(c.d[4]));
  zoom_row(c, rng, uint8_t(c.d[4] >> 8));
  output(c, rng, size);
}
