// The type-111 part: the pool with room (at either end of the search) or full.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(090790, 150) {
  arm_parts::record(c, rng);
  arm_parts::pool(c, rng, pools::LARGE_POOL, 111);
}
