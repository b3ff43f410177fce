// Wing piece 0's spawn: the last 48 enemy records searched from either
// end, the pool full (no piece) or not, and the attached step that follows.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(045336, 300) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 0);
  boss_wings_cases::release(c, rng, rec, 0);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, WING_KIND);
}
