// Hand parts: each hand wanted or not, the alternate parameters or not,
// the large pool with room or full, any hand offsets.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(09035E, 200) {
  uint32_t a4 = arm_parts::record(c, rng).a4;
  arm_parts::pool(c, rng, pools::LARGE_POOL, 106);
  c.ram8(a4 + AE_PART_FLAGS, arm_parts::part_flags(rng));
  c.ram32(a4 + AE_HAND_X, arm_parts::position(rng));
  c.ram32(a4 + AE_HAND_Y, arm_parts::position(rng));
  static constexpr uint16_t ALTERNATE[] = {0, 0, 1, 0x8000, 0xFFFF};
  c.d[0] = (rng.next() & 0xFFFF0000) | (rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(ALTERNATE));
}
