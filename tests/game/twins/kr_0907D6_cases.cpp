// The two type-24 objects: the huge pool (the enemy's own record in use)
// with room for both, one or none.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(0907D6, 150) {
  arm_parts::Body b = arm_parts::record(c, rng);
  arm_parts::huge_pool(c, rng, b.a4, 24);
}
