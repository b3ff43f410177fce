// Jitter: the random state any, both signs of its high word.
#include "tests/game/twins/hatch_carrier_cases.h"

TWIN_CASES(063676, 64) {
  static constexpr uint32_t STATES[] = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x000F001F};
  c.ram32(HC_RNG, rng.one_in(3) ? rng.pick(STATES) : rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
