// Offset zoom: zoom bytes 0 (unchanged), 255 (a 256th), in between, with
// random bits above the byte; offsets of both signs and the word's ends.
#include "tests/game/twins/twin.h"

TWIN_CASES(02EA64, 200) {
  static constexpr uint8_t ZOOMS[] = {0, 1, 127, 128, 254, 255};
  static constexpr uint16_t OFFSETS[] = {0x0000, 0x7FFF, 0x8000, 0xFFFF, 0x0001, 0x00FF, 0xFF00};
  uint8_t zoom = rng.one_in(2) ? rng.pick(ZOOMS) : uint8_t(rng.next());
  c.d[4] = (rng.next() & ~0xFFu) | zoom;
  for (int r = 0; r < 2; r++)
    if (rng.one_in(4)) c.d[r] = (rng.next() & 0xFFFF0000) | rng.pick(OFFSETS);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
