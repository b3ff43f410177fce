// Extension counter: every mode (and odd bit patterns) at the counts
// where it ends, both ways.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08DA0E, 200) {
  static constexpr uint16_t MODES[] = {0, 1, 2, 3, 1, 3, 5, 7, 0x8001, 0xFFFE, 0xFFFF};
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 54, 55, 56};
  uint32_t a4 = arm_enemy::record(c, rng);
  c.ram16(a4 + AE_EXT_MODE, rng.pick(MODES));
  c.ram16(a4 + AE_EXT_COUNT, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(57)));
}
