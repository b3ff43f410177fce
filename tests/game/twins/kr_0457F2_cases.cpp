// Wing piece 3's drift: its child freed at the limit or not, the
// velocity slowed or only the ground scroll, the break-off frame drawn or
// ended by a negative byte.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(0457F2, 300) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 3);
  boss_wings_cases::drift(c, rng, rec, 3);
}
