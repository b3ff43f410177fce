// The inner pods: each side there or gone (level 5), the enemy pool with room
// or full.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(0903F8, 200) {
  uint32_t a4 = arm_parts::record(c, rng).a4;
  arm_parts::pool(c, rng, pools::ENEMY_TAIL, 105);
  c.ram8(a4 + AE_LEFT_LEVEL, arm_parts::level(rng));
  c.ram8(a4 + AE_RIGHT_LEVEL, arm_parts::level(rng));
}
