// Revive: no slot idle, the first, the last or a few idle, any random long.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(091C1C, 200) {
  uint32_t a4 = elements_cases::record(c, rng);
  uint32_t pattern = rng.below(7), one = rng.below(EL_CYCLE_SLOTS);
  for (uint32_t s = 0; s < EL_CYCLE_SLOTS; s++) {
    uint32_t at = a4 + EL_TABLE + 16 * s;
    bool busy = elements_cases::taken(rng, pattern, s, EL_CYCLE_SLOTS, one);
    c.ram16(at, uint16_t(busy ? rng.below(0x8000) : 0x8000 | rng.next()));
    c.ram16(at + 2, uint16_t(rng.next()));
  }
  static constexpr uint32_t RANDOMS[] = {0, 0xFFFFFFFF, 0x0257FFFF, 0x00000258, 0x12C00000};
  c.ram32(EL_RNG, rng.one_in(4) ? rng.pick(RANDOMS) : rng.next());
  c.d[1] = rng.next();
}
