// Wing piece 2 attached: held on the boss (its release is the 68k
// routine's).
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(045632, 60) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 2);
  boss_wings_cases::release(c, rng, rec, 2);
  boss_wings_cases::child(c, rng, rec, 2);
}
