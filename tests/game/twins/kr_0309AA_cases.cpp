// The end of a laser, its sparks live or gone.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0309AA, 200) {
  c.a[4] = lasers_cases::laser(int(rng.below(2)), int(rng.below(LASER_COUNT)));
  lasers_cases::sparks(c, rng, c.a[4]);
}
