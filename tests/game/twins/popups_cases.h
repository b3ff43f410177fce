// Cases of the score pop-ups: tables with the first free slot anywhere or
// none, depths at the ends of the accepted divisors, points with leading
// zeros, the slots' ages in each phase of their look.
#pragma once

#include "tests/game/twins/popups.h"
#include "tests/game/twins/twin.h"

namespace popup_cases {

// A 24.8 depth whose divisor ((z >> 8) + 256, in 16 bits) is d, with random
// bits above and below.
inline uint32_t depth_for(TwinRng &rng, uint16_t d) {
  return (rng.next() & 0xFF0000FF) | uint32_t(uint16_t(d - 256)) << 8;
}

// A spawn: the table with its first free slot at any place or none, a
// depth in and out of the accepted divisors, points of every length.
inline void spawn(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t DIVISORS[] = {0, 1, 2, 255, 256, 2303, 2304, 0x8000, 0xFFFF};
  static constexpr uint32_t POINTS[] = {0x00001000, 0x00000500, 0x00000099, 0x00000100, 0x00010000,
                                        0x00999900, 0x12345678, 0x00000000, 0x00100000, 0x99999999};
  uint32_t first_free = rng.one_in(8) ? POPUP_SLOTS : rng.below(POPUP_SLOTS);
  for (uint32_t s = 0; s < POPUP_SLOTS; s++) {
    uint16_t timer = uint16_t(rng.next());
    if (s < first_free) timer &= 0x7FFF;
    if (s == first_free) timer |= 0x8000;
    c.ram16(POPUPS + POPUP_BYTES * s, timer);
  }
  uint16_t d = rng.one_in(3) ? rng.pick(DIVISORS) : uint16_t(rng.range(1, POPUP_DIVISOR_END - 1));
  c.d[2] = depth_for(rng, d);
  uint32_t points = 0;
  for (int i = rng.range(0, 8); i > 0; i--) points = points << 4 | rng.below(10);
  c.d[3] = rng.one_in(3) ? rng.pick(POINTS) : points;
  c.rom16(POPUP_TILE_BASE, rng.one_in(8) ? 0 : uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace popup_cases
