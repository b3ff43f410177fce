// The strike count of any lock area; the condition codes it leaves, over
// any it finds.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(03079C, 300) {
  c.a[0] = lasers_cases::area_at(rng);
  lasers_cases::lock_area(c, rng, c.a[0]);
  lasers_cases::strikes(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
