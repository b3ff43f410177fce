// The kill score of a lock area, both players.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(0308BC, 300) {
  lasers_cases::kill(c, rng);
  c.a[0] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[0]);
}
