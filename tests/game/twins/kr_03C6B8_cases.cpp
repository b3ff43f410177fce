// Aimed bullet: one, both or no player in play, at distances around the
// near and rounding limits, both at one place, far apart.
#include "tests/game/twins/firing_cases.h"

TWIN_CASES(03C6B8, 300) {
  firing_cases::take(c, rng);
  firing_cases::speeds(c, rng);
  firing_cases::players(c, rng);
  firing_cases::aim(c, rng);
}
