// One lock for either player through either mask byte of an area: budgets
// at the worked edges against the lasers already locked, the player's
// lasers free, busy or in between, the lock's sound heard or not.
#include "tests/game/twins/locks_cases.h"

TWIN_CASES(03037C, 300) {
  int p = int(rng.below(2));
  uint32_t at = lasers_cases::area_at(rng);
  locks_cases::area(c, rng, at);
  c.a[0] = at + (rng.one_in(2) ? LOCK_MASK_2 : 0);
  c.a[1] = lasers_cases::laser(p, 0) + LASER_STATE;
  c.a[2] = locks_cases::player(p);
  c.d[1] = rng.one_in(4) ? rng.next() : uint32_t(rng.next() & 0x0000FFFF) | uint32_t(rng.below(4)) << 24;
  c.d[2] = (rng.next() & 0xFFFF0000) | locks_cases::budget(rng);
  locks_cases::lock(c, rng, p);
}
