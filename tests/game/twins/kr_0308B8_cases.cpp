// The kill score of an object's own lock area.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0308B8, 200) {
  lasers_cases::kill(c, rng);
  c.a[4] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[4] + LOCK_AREA);
}
