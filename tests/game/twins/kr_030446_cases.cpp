// Lock tests of a lock area anywhere: boxes of two columns against the
// served player's sight, budgets in the high word of d2, and the aim at
// the screen point and d5-d7 for the lasers of both masks.
#include "tests/game/twins/locks_cases.h"

TWIN_CASES(030446, 300) {
  uint32_t at = lasers_cases::area_at(rng);
  locks_cases::Box b = locks_cases::test(c, rng, at, false);
  c.a[0] = at;
  c.d[0] = (rng.next() & 0xFFFF0000) | b.x;
  c.d[1] = (rng.next() & 0xFFFF0000) | b.y;
  c.d[2] = uint32_t(locks_cases::budget(rng)) << 16 | b.width;
  c.d[3] = (rng.next() & 0xFFFF0000) | b.height;
  c.d[4] = (rng.next() & 0xFFFFFF00) | b.row;
}
