// The homing flyer leaving: its course at, within two steps of or far from
// the exit course, either way round.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A6C6, 300) {
  flyer_cases::homing(c, rng);
  uint8_t target = uint8_t(rng.next());
  c.ram8(c.a[4] + FL_COURSE_TARGET, target);
  if (rng.one_in(2)) c.ram16(c.a[4] + FL_COURSE, uint16_t((target + rng.range(-3, 3)) << 8 | rng.below(256)));
}
