// Cases of the score pop-ups: tables with the first free slot anywhere or
// none, depths at the ends of the accepted divisors, points with leading
// zeros, the slots' ages in each phase of their look.
#pragma once

#include "tests/game/twins/camera.h"
#include "tests/game/twins/popups.h"
#include "tests/game/twins/twin.h"

namespace popup_cases {

// A 24.8 depth whose divisor ((z >> 8) + 256, in 16 bits) is d, with random
// bits above and below.
inline uint32_t depth_for(TwinRng &rng, uint16_t d) {
  return (rng.next() & 0xFF0000FF) | uint32_t(uint16_t(d - 256)) << 8;
}

inline constexpr uint16_t EDGE_DIVISORS[] = {1, 2, 255, 256, 2303};
inline constexpr uint32_t SCROLL_EDGES[] = {0, 0xFFFFFF00, 0xFFFFFFFF};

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

// A long whose quotient by d fits a word (the screen position the figure is
// drawn at), with any remainder of its sign.
inline int32_t scaled(TwinRng &rng, uint16_t d, int32_t most) {
  int32_t q = rng.range(-most, most), r = rng.range(0, d - 1);
  return q * d + (q < 0 || (q == 0 && rng.one_in(2)) ? -r : r);
}

// The table as the group routine finds it: slots free, just expiring, in
// each phase of their look, ground figures still hidden or just shown; the
// look's ROM rows and colours, the tile base and the scroll step.
inline void table(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t TIMERS[] = {0xFFFF, 0x8000, 0,  1,  2,  15, 16, 17, 18,  69, 70,
                                        71,     72,     77, 78, 79, 80, 101, 102, 103, 0x7FFF};
  int32_t camera_x = rng.range(-0x1000000, 0x1000000);
  c.ram32(CAMERA_X, uint32_t(camera_x));
  c.ram32(POPUP_SCROLL_DY, uint32_t(rng.one_in(4) ? rng.pick(SCROLL_EDGES) : rng.range(-256, 0)));
  c.rom16(POPUP_TILE_BASE, uint16_t(rng.next()));
  for (uint32_t a = POPUP_ROWS_FIRST; a < POPUP_COLOURS_LAST + 32; a += 2) c.rom16(a, uint16_t(rng.next()));
  for (uint32_t s = 0; s < POPUP_SLOTS; s++) {
    uint32_t at = POPUPS + POPUP_BYTES * s;
    uint16_t d = uint16_t(rng.one_in(4) ? rng.pick(EDGE_DIVISORS) : rng.range(1, POPUP_DIVISOR_END - 1));
    c.ram16(at + POPUP_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(POPUP_TIME + 1)));
    c.ram8(at + POPUP_VARIANT, rng.one_in(2) ? 0 : 255);
    c.ram8(at + POPUP_COLOUR, rng.one_in(2) ? uint8_t(rng.next()) : rng.one_in(2) ? 26 : 0);
    c.ram32(at + POPUP_X, uint32_t(camera_x + scaled(rng, d, 400)));
    c.ram32(at + POPUP_Y, uint32_t(scaled(rng, d, 400)));
    c.ram16(at + POPUP_DIVISOR, d);
    c.ram32(at + POPUP_RISE, rng.one_in(2) ? POPUP_RISE_START : rng.next());
    for (uint32_t k = 0; k < 3; k++) c.ram16(at + POPUP_DIGITS + 2 * k, rng.one_in(3) ? 0 : uint16_t(rng.next()));
  }
}

}  // namespace popup_cases
