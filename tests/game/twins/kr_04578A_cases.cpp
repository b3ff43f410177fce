// Wing piece 3 attached: held on the boss (its release is the 68k
// routine's).
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(04578A, 60) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 3);
  boss_wings_cases::release(c, rng, rec, 3);
  boss_wings_cases::child(c, rng, rec, 3);
}
