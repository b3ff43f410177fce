// Ratio lookup: a below, equal to or above b (unsigned, both signs of the
// top bit), quotients of the table's range and, for b beyond a word, ones
// that do not fit and leave the product's low word. Kept out: a divisor
// whose low word is 0, and an index of 0x4000 or more.
#include "tests/game/twins/beam.h"
#include "tests/game/twins/twin.h"

namespace {

// The table index the lookup of a below b reads, or -1 for a divisor word 0.
int64_t index(uint32_t a, uint32_t b) {
  uint16_t divisor = uint16_t(b);
  if (divisor == 0) return -1;
  uint32_t product = a << 10;
  uint32_t q = product / divisor;
  return q > 0xFFFF ? (product & 0xFFFF) : q;
}

}  // namespace

TWIN_CASES(048290, 300) {
  for (uint32_t q = 0; q < BEAM_RATIO_STEPS; q++) c.rom16(BEAM_RATIOS + 2 * q, uint16_t(rng.next()));
  uint32_t a, b;
  for (;;) {
    b = rng.one_in(4) ? rng.next() : uint32_t(rng.range(1, 0xFFFF));
    switch (rng.below(5)) {
      case 0: a = b; break;
      case 1: a = b + 1 + rng.below(0x100); break;
      case 2: a = rng.next(); break;
      case 3: a = b - 1; break;
      default: a = rng.below(b); break;
    }
    if (a >= b) break;
    int64_t i = index(a, b);
    if (i >= 0 && i < 0x4000) break;
  }
  c.d[0] = a;
  c.d[1] = b;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
