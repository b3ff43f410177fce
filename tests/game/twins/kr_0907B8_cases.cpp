// A type-11 projectile: the pool with room (at either end of the search) or full.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(0907B8, 150) {
  arm_parts::record(c, rng);
  arm_parts::pool(c, rng, pools::PROJECTILE_POOL, 11);
}
