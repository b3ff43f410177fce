// Wing piece 2's spawn: the last 48 enemy records searched from either
// end, at least one of them free (a full pool is the 68k routine's), and
// the attached step that follows.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(0455FA, 300) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 2);
  boss_wings_cases::release(c, rng, rec, 2);
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  c.ram16(ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS), 0);
  pools::handler(c, rng, pools::ENEMY_TAIL, WING_KIND);
}
