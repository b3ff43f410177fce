// The lasers of both masks of a lock area aimed at a screen point and
// d5-d7: masks empty, full or mixed.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0306E6, 200) {
  c.a[0] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[0]);
}
