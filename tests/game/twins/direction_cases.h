// Cases of the direction and distance routines: two points whose difference
// in screen units is chosen by kind (zero, small, at the edges of the size
// classes, at the far-apart edge, far apart, anywhere), in any quadrant,
// over made-up tables: random (direction, distance) pairs and quadrant
// words.
//
// The magnitudes stay below 0x7FC0, where max(|dx|, |dy|) + 64 is a
// positive 16-bit number whichever way the routine compares it.
#pragma once

#include <initializer_list>
#include <utility>

#include "tests/game/twins/twin.h"

enum class PointForm { longs, words };  // 24.8 longs or screen words

namespace direction_cases {

constexpr uint32_t DIRECTIONS = 0xB9E0;  // 64 x 64 (direction, distance)
constexpr uint32_t NEAR_LIMIT = 8127;    // largest max(|dx|, |dy|) not far apart
constexpr uint32_t MAGNITUDE_LIMIT = 0x7FBF;

// max(|dx|, |dy|) and the other magnitude.
inline std::pair<uint32_t, uint32_t> magnitudes(TwinRng &rng) {
  uint32_t larger;
  switch (rng.below(8)) {
    case 0: larger = rng.below(64); break;                                 // k = 1
    case 1: larger = (64u << rng.range(1, 6)) - 64 - rng.below(2); break;  // a size class edge
    case 2: larger = NEAR_LIMIT + rng.below(2); break;                     // the far-apart edge
    case 3: larger = rng.range(NEAR_LIMIT + 1, MAGNITUDE_LIMIT); break;    // far apart
    case 4: return rng.one_in(2) ? std::pair{0u, 0u} : std::pair{100u, 0u};  // k = 1 at 0; k = 2, m = 50
    default: {  // anywhere in size class e
      int e = rng.range(0, 6);
      larger = rng.range((64 << e) - 64, (128 << e) - 65);
    }
  }
  uint32_t other;
  switch (rng.below(4)) {
    case 0: other = 0; break;
    case 1: other = larger; break;
    default: other = rng.below(larger + 1); break;
  }
  return {larger, other};
}

// Point 2 - point 1 for a magnitude and sign. Longs: in 24.8, with a random
// fraction, and now and then bits above the low word of the screen
// difference that the routine drops (a negative difference of magnitude 0
// among them).
inline uint32_t difference(TwinRng &rng, PointForm form, uint32_t magnitude, bool negative) {
  uint32_t low = (negative ? 0u - magnitude : magnitude) & 0xFFFF;
  if (form == PointForm::words) return low;
  uint32_t upper = negative ? 0xFFFF : 0;
  if (rng.one_in(4)) upper = negative ? 0xFF80 | rng.below(0x80) : rng.below(0x80);
  return (upper << 16 | low) << 8 | rng.below(256);
}

}  // namespace direction_cases

// Made-up tables: the (direction, distance) pairs and the quadrant tables
// at \p tables (k = 0..127, one word each).
inline void direction_tables(TwinCase &c, TwinRng &rng, std::initializer_list<uint32_t> tables) {
  using namespace direction_cases;
  for (uint32_t i = 0; i < 64 * 64 * 2; i++) c.rom8(DIRECTIONS + i, uint8_t(rng.next()));
  for (uint32_t base : tables)
    for (uint32_t k = 0; k < 128; k++) c.rom16(base + 2 * k, uint16_t(rng.next()));
}

// Fills a case of a routine whose points come in \p form and that reads
// the quadrant tables at \p tables.
inline void direction_case(TwinCase &c, TwinRng &rng, PointForm form, std::initializer_list<uint32_t> tables) {
  using namespace direction_cases;
  direction_tables(c, rng, tables);

  auto [larger, other] = magnitudes(rng);
  if (rng.one_in(2)) std::swap(larger, other);
  const uint32_t magnitude[] = {larger, other};
  for (int axis = 0; axis < 2; axis++) {
    // A word difference of 0 is never negative.
    bool negative = rng.one_in(2) && (magnitude[axis] != 0 || form == PointForm::longs);
    uint32_t diff = difference(rng, form, magnitude[axis], negative);
    uint32_t &p1 = c.d[axis], &p2 = c.d[axis + 2];
    p2 = form == PointForm::longs ? p1 + diff : (p2 & 0xFFFF0000) | ((p1 + diff) & 0xFFFF);
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
