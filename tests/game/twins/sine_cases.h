// Cases of the sine and cosine: a made-up quarter-turn table of distinct
// words, angles at the quadrant edges and anywhere, with random bits above
// bit 9.
#pragma once

#include "tests/game/twins/twin.h"

constexpr uint32_t SINE_TABLE = 0xA46C;  // T[0..256], one word each

// Word k holds k in its low byte and a random high byte, so a read of the
// wrong entry shows.
inline void sine_table(TwinCase &c, TwinRng &rng) {
  for (uint32_t k = 0; k <= 256; k++) c.rom16(SINE_TABLE + 2 * k, uint16_t(rng.next() << 8 | (k & 0xFF)));
}

inline void sine_case(TwinCase &c, TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0x000, 0x001, 0x0FF, 0x100, 0x101, 0x1FF, 0x200,
                                       0x201, 0x2FF, 0x300, 0x301, 0x3FF, 0x080, 0x280};
  // Now and then the extremes of a signed word.
  sine_table(c, rng);
  uint32_t angle = rng.one_in(2) ? rng.pick(EDGES) : rng.below(0x400);
  if (rng.one_in(8)) {
    static constexpr uint16_t EXTREMES[] = {0x0000, 0x7FFF, 0x8000, 0x8001, 0xFFFF};
    uint32_t i = angle & 0xFF;
    uint16_t v = rng.pick(EXTREMES);
    c.rom16(SINE_TABLE + 2 * i, v);
    c.rom16(SINE_TABLE + 2 * (256 - i), v);
  }
  c.d[0] = (rng.next() & ~0x3FFu) | angle;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
