/* The 256-step sine table and its cosine view, as the twins that turn an
   angle byte into a vector and their case generators see them: plain
   defines for both, then the cases' helper. */
#ifndef TVN_TWIN_TRIG_H
#define TVN_TWIN_TRIG_H

#define SINE_BYTES 0x00009EF6   /* signed words by angle byte */
#define COSINE_BYTES 0x00009F76 /* the same curve 64 steps further on */

#ifndef __ASSEMBLER__

#include <cmath>
#include <cstdint>

#include "tests/game/twins/twin.h"

namespace trig {

// The table in ROM: sine[a] for a = 0..319, so that the cosine view reads
// 256 words. Mostly a sine curve of amplitude 0x4000 with a little noise;
// now and then words of any size, so that the products reach their edges.
inline void table(TwinCase &c, TwinRng &rng) {
  bool any = rng.one_in(4);
  for (uint32_t a = 0; a < 320; a++) {
    int32_t w = int32_t(std::lround(16384.0 * std::sin(a * 3.14159265358979 / 128.0))) + rng.range(-3, 3);
    c.rom16(SINE_BYTES + 2 * a, uint16_t(any && rng.one_in(2) ? rng.next() : uint32_t(w)));
  }
}

// A polar call: every angle byte under random upper bits, speeds at the
// word's edges and the worked angle 0 at speed 256, over the table above.
inline void polar_case(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t SPEEDS[] = {0, 1, 256, 0xFF00, 0x7FFF, 0x8000, 0x8001, 0xFFFF};
  table(c, rng);
  uint32_t angle = rng.one_in(8) ? 0 : rng.below(256);
  uint16_t speed = rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next());
  c.d[0] = (rng.next() & 0xFFFFFF00) | angle;
  c.d[1] = (rng.next() & 0xFFFF0000) | speed;
  c.sr = uint16_t(0x2700 | rng.below(32));
}

}  // namespace trig

#endif
#endif
