// Pool clear: over any pool and toggle.
#include "tests/game/twins/firing_cases.h"

TWIN_CASES(03C584, 20) {
  firing_cases::pool(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
