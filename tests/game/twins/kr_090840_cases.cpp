// The type-113 parts: the pool with room for both, one or none; any random
// long under last variants of 0..7 (so that draws are taken at the first,
// second or third try) and of any word.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(090840, 300) {
  uint32_t a4 = arm_parts::record(c, rng).a4;
  arm_parts::pool(c, rng, pools::ENEMY_TAIL, 113);
  c.ram32(RNG_STATE, rng.next());
  for (uint32_t side = 0; side < 2; side++)
    c.ram16(a4 + AP_SIDE_VARIANTS + 2 * side, uint16_t(rng.one_in(8) ? rng.next() : rng.below(8)));
}
