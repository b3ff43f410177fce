// The left gun's last frames: the timer running (the released branch of
// the body) or out (the slot gone, nothing drawn).
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046048, 200) {
  using namespace guns_cases;
  Gun g = gun(c, rng, false);
  c.ram16(g.at(GN_TIMER), timer(rng));
  flying(c, rng, g, {false, false});
}
