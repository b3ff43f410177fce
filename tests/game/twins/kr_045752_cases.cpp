// Wing piece 3's spawn: the last 48 enemy records searched from either
// end, at least one of them free (a full pool is the 68k routine's), and
// the attached step that follows.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(045752, 300) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 3);
  boss_wings_cases::release(c, rng, rec, 3);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  c.ram16(ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS), 0);
  pools::handler(c, rng, pools::ENEMY_TAIL, WING_KIND);
}
