// Free entry: none, the first, the last, a few; bit 15 alone or with others.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(09215E, 150) {
  uint32_t a4 = elements_cases::record(c, rng);
  uint32_t pattern = rng.below(7), one = rng.below(EL_FREE_SLOTS);
  for (uint32_t s = 0; s < EL_FREE_SLOTS; s++) {
    bool busy = elements_cases::taken(rng, pattern, s, EL_FREE_SLOTS, one);
    uint16_t v = busy ? uint16_t(rng.one_in(3) ? 0x7FFF : rng.below(0x8000)) : uint16_t(rng.one_in(3) ? 0x8000 : 0x8000 | rng.next());
    c.ram16(a4 + EL_TABLE + 16 * s, v);
  }
  c.d[6] = rng.next();
}
