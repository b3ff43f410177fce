// A bay with no child to release: any state but 4 (a state 4 is the
// game's own code), either side.
#include "tests/game/twins/launcher_cases.h"

TWIN_CASES(06BFE8, 64) {
  uint32_t rec = launcher_cases::launcher(c, rng);
  c.a[3] = launcher_cases::bay(rec, rng.below(4));
  uint16_t s;
  do s = launcher_cases::bay_state(rng);
  while (s == 4);
  c.ram16(c.a[3] + BAY_STATE, s);
}
