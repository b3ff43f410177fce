/* The first-octant arctangent table that turns a vector into a 14-bit
   angle and its length, as the twin of that routine and the case
   generators of its callers see it: a plain define for both, then the
   cases' helpers. */
#ifndef TVN_TWIN_ATAN_H
#define TVN_TWIN_ATAN_H

#define ATAN_TABLE 0x0004BEBC /* words by minor x 1024 / major, 0..1024 */
#define ATAN_STEPS 1024

#ifndef __ASSEMBLER__

#include <cmath>
#include <cstdint>

#include "tests/game/twins/sine_cases.h"
#include "tests/game/twins/twin.h"

namespace atan_cases {

// The arctangent words (16384 per turn, up to an eighth of a turn) with a
// little noise, and the quarter-wave sine table the length's cosine comes
// from: a sine of amplitude 0x4000 with noise, so that the divisor the
// length takes from it is never 0; now and then its largest word, or the
// smallest that keeps the divisor at 1, at an entry the octant reaches.
inline void tables(TwinCase &c, TwinRng &rng) {
  const double pi = 3.14159265358979;
  for (uint32_t q = 0; q <= ATAN_STEPS; q++) {
    int32_t t = int32_t(std::lround(std::atan(q / 1024.0) * 8192.0 / pi)) + rng.range(-2, 2);
    c.rom16(ATAN_TABLE + 2 * q, uint16_t(t < 0 ? 0 : t));
  }
  for (uint32_t k = 0; k <= 256; k++) {
    int32_t w = int32_t(std::lround(16384.0 * std::sin(k * pi / 512.0))) + rng.range(-3, 3);
    c.rom16(SINE_TABLE + 2 * k, uint16_t(w < 0 ? 0 : w > 0x7FFF ? 0x7FFF : w));
  }
  if (rng.one_in(6)) {
    static constexpr uint16_t EDGES[] = {64, 65, 127, 0x7FFF};
    c.rom16(SINE_TABLE + 2 * (124 + rng.below(133)), rng.pick(EDGES));
  }
}

// A component of a vector: small, around the word's and the long's edges,
// or any long.
inline int32_t component(TwinRng &rng) {
  static constexpr uint32_t EDGES[] = {0, 1, 0xFFFFFFFF, 0x7FFF, 0x8000, 0xFFFF8000,
                                       0x003FFFFF, 0x00400000, 0x7FFFFFFF, 0x80000000};
  switch (rng.below(4)) {
    case 0: return int32_t(rng.pick(EDGES));
    case 1: return int32_t(rng.next());
    default: return rng.range(-0x30000, 0x30000);
  }
}

// A vector: any, a zero component, both of the same size, or zero.
inline void vector(TwinRng &rng, int32_t &x, int32_t &y) {
  x = component(rng);
  y = component(rng);
  switch (rng.below(8)) {
    case 0: x = 0; break;
    case 1: y = 0; break;
    case 2: y = rng.one_in(2) ? x : int32_t(0u - uint32_t(x)); break;
    case 3: x = y = 0; break;
    default: break;
  }
}

}  // namespace atan_cases

#endif
#endif
