// Lock tests of an enemy record: its screen point and square box against
// the served player's sight, its hit points as the budget, and the aim at
// its screen point and position for the lasers of both masks.
#include "tests/game/twins/locks_cases.h"

TWIN_CASES(03058A, 300) {
  uint32_t object = 0x413C08 + 384 * rng.below(52);
  locks_cases::Box b = locks_cases::test(c, rng, object + LOCK_AREA, true);
  c.a[4] = object;
  c.ram16(object + OBJECT_SCREEN, b.x);
  c.ram16(object + OBJECT_SCREEN + 2, b.y);
  c.ram16(object + OBJECT_HIT_POINTS, locks_cases::budget(rng));
  for (uint32_t i = 0; i < 3; i++) c.ram32(object + OBJECT_POS + 4 * i, rng.next());
  c.d[2] = (rng.next() & 0xFFFF0000) | b.width;
  c.d[4] = (rng.next() & 0xFFFFFF00) | b.row;
}
