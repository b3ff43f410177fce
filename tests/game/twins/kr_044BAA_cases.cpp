// A part's explosion: the last 48 enemy records free, full or in between,
// searched from either end, under any boss colour and variant word.
#include "tests/game/twins/boss_cases.h"
#include "tests/game/twins/pools.h"

TWIN_CASES(044BAA, 300) {
  uint32_t rec = boss_cases::record(c, rng);
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
