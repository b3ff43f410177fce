// The damage word of a lock area: strikes of either player or both.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0307F8, 300) {
  c.a[0] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[0]);
  lasers_cases::strikes(c, rng);
}
