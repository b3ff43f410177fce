// The random-place generator: mode 2 and the modes it ignores (mode 1
// among them).
#include "tests/game/twins/type73_cases.h"

TWIN_CASES(067100, 200) {
  type73_cases::generator(c, rng, true);
  if (rng.one_in(8)) c.ram8(c.a[4] + T73_MODE, 1);
}
