// Queueing the sparks of a laser of either player.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(031142, 200) {
  c.a[4] = lasers_cases::laser(int(rng.below(2)), int(rng.below(LASER_COUNT)));
  lasers_cases::sparks(c, rng, c.a[4]);
}
