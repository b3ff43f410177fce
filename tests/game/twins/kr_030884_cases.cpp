// Releasing the lasers of a lock area: masks empty, full or mixed.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(030884, 200) {
  c.a[0] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[0]);
  lasers_cases::strikes(c, rng);
}
