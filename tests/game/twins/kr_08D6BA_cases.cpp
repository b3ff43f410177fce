// Depth scale: z at the edges of the division (divisors 0, +-1, +-2, +-3
// and ones whose high word is not 0), the worked z of 0, and any z.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D6BA, 250) {
  // Divisors (z >> 8) + 256 as longs, low bits of z random below them.
  static constexpr int32_t DIVISORS[] = {0,      1,       2,     3,     -1,     -2,      -3,    4,
                                         256,    0x10000, 0x10001, 0x10003, -0x10000, 0x7FFF, -0x8000, 0xFFFF,
                                         5,      -4,      0x1FFFE, 1024};
  uint32_t a4 = arm_enemy::record(c, rng);
  uint32_t z;
  uint32_t pick = rng.below(4);
  if (pick == 0) {
    z = 0;
  } else if (pick == 3) {
    z = rng.next();
  } else {
    uint32_t d = uint32_t(rng.pick(DIVISORS));
    z = ((d - 256u) << 8) | rng.below(256);
  }
  c.ram32(a4 + OBJ_POS_Z, z);
}
