// The strike count of an object's own lock area.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(030798, 200) {
  uint32_t object = lasers_cases::area_at(rng);
  c.a[4] = object;
  lasers_cases::lock_area(c, rng, object + LOCK_AREA);
  lasers_cases::strikes(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
