// The end of the open phase (its frames left run through code of their
// own): the closing starts at once from any counter.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D2A4, 200) {
  hatch_cases::enemy(c, rng);
  c.ram16(c.a[4] + HT_PHASE_TIMER, 0);
}
