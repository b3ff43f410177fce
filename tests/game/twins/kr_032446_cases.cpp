// One frame of a frame-pointer list, unzoomed: 2 x 2 block frames without
// mirror bits, at any place of the list.
#include "tests/game/twins/sprite_cases.h"

using namespace sprite_cases;

namespace {

const Cover SQUARES = {false, {6}, false};

}  // namespace

TWIN_CASES(032446, 300) {
  Rom rom(c);
  int frames = rng.range(1, 8), pick = rng.below(uint32_t(frames));
  c.a[1] = rom.take(2 + 4 * uint32_t(frames));
  c.rom8(c.a[1], offset(rng, false));
  c.rom8(c.a[1] + 1, offset(rng, false));
  uint32_t size = 0;
  for (int i = 0; i < frames; i++) {
    Frame f = frame(rom, rng, SQUARES);
    c.rom32(c.a[1] + 2 + 4 * uint32_t(i), f.pointer);
    if (i == pick) size = f.size;
  }
  registers(c, rng);
  c.d[6] = (rng.next() & 0xFFFF0000) | uint32_t(pick);
  output(c, rng, size);
}
