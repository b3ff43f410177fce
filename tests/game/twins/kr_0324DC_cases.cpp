// One frame of a frame-pointer list zoomed along each axis: plain frames of
// one tile, 2 x 2 blocks and runs.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

TWIN_CASES(0324DC, 300) {
  Rom rom(c);
  int frames = rng.range(1, 8), pick = rng.below(uint32_t(frames));
  c.a[1] = rom.take(2 + 4 * uint32_t(frames));
  c.rom8(c.a[1], offset(rng, true));
  c.rom8(c.a[1] + 1, offset(rng, true));
  uint32_t size = 0;
  for (int i = 0; i < frames; i++) {
    Frame f = frame(rom, rng, PLAIN_SQUARES);
    c.rom32(c.a[1] + 2 + 4 * uint32_t(i), f.pointer);
    if (i == pick) size = f.size;
  }
  registers(c, rng);
  c.d[6] = (rng.next() & 0xFFFF0000) | uint32_t(pick);
  zoom_row(c, rng, uint8_t(c.d[4]));
  zoom_row(c, rng, uint8_t(c.d[4] >> 8));
  output(c, rng, size);
}
