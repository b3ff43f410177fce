// Wing piece 1 attached: held, or released (its first delay step at once),
// with any random long for the delay.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(0454D0, 200) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 1);
  boss_wings_cases::release(c, rng, rec, 1);
  boss_wings_cases::child(c, rng, rec, 1);
}
