// Bullet along an angle: every angle, any speed, nobody in play.
#include "tests/game/twins/firing_cases.h"

TWIN_CASES(03C886, 300) {
  firing_cases::take(c, rng);
  firing_cases::players(c, rng);
  c.d[4] = (c.d[4] & 0xFFFF0000) | uint16_t(rng.one_in(4) ? rng.next() : rng.below(0x800));
}
