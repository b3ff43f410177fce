// Zoom offsets: every playfield, zoom bytes 0, 1, 128, 255 and any, the
// register's upper bytes random, flipped screens or not.
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(012FCC, 300) {
  static constexpr uint8_t BYTES[] = {0, 1, 2, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
  layer_cases::tables(c, rng);
  c.d[2] = (rng.next() & ~0xFFu) | (rng.one_in(2) ? rng.pick(BYTES) : rng.below(256));
  c.d[5] = (rng.next() & ~0xFFFFu) | rng.below(4);
  c.ram8(SCREEN_FLIP, rng.one_in(2) ? uint8_t(1 + rng.below(255)) : 0);
}
