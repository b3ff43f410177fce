// Drift: speeds whose shifted parts are 0 and 1 either side (31, 32, 63,
// 64 and their negatives), the long's edges, any.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(097282, 150) {
  static constexpr uint32_t SPEEDS[] = {0, 31, 32, 63, 64, 0xFFFFFFE1, 0xFFFFFFE0, 0xFFFFFFC1, 0xFFFFFFC0,
                                        1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000};
  uint32_t a4 = hinge_cases::record(c, rng);
  for (uint32_t k : {HG_VEL_X, HG_VEL_Y})
    c.ram32(a4 + k, rng.one_in(2) ? rng.pick(SPEEDS) : uint32_t(rng.range(-0x10000, 0x10000)));
  for (uint32_t k : {HG_POS_X, HG_POS_Y}) c.ram32(a4 + k, rng.next());
}
