// The hatch enemy's start: its variant 0, whatever its fields held, then
// the rise's first frame.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D1B8, 200) {
  hatch_cases::enemy(c, rng);
  c.ram8(c.a[4] + HT_VARIANT, 0);
}
