// Raised fade word: forced or not, fields below, at and above 7, levels
// from 0 past the one that saturates every field, and the example.
#include "tests/game/twins/lines.h"

TWIN_CASES(0057FC, 256) {
  c.ram16(FADE_BASE, uint16_t(rng.next()));
  c.ram16(SCREEN_FADE, uint16_t(rng.next()));
  c.ram8(SCREEN_FADE_FORCE, uint8_t(rng.next()));
  uint16_t level = uint16_t(rng.one_in(8) ? rng.below(0x7FF1) : rng.below(17));
  c.d[2] = (c.d[2] & 0xFFFF0000) | level;
  if (rng.one_in(8)) {  // 0x2A5F raised by 3 is 0xADAF
    c.ram16(FADE_BASE, 0x2A5F);
    c.ram16(SCREEN_FADE, 0x2A5F);
    c.d[2] = (c.d[2] & 0xFFFF0000) | 3;
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
