// Wing piece 0 attached: held, or released (its first delay step at once),
// with any random long for the delay.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(04536E, 200) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 0);
  boss_wings_cases::release(c, rng, rec, 0);
  boss_wings_cases::child(c, rng, rec, 0);
}
