// The right shoulder's wreck award: damage words crediting either player, both
// or none, scores in play or not, the explosion's records free or full.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(04732E, 200) {
  uint32_t rec = boss_cases::record(c, rng);
  c.ram16(rec + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  c.d[1] = rng.next();
  if (rng.one_in(2)) c.d[1] = (c.d[1] & 0xFFFF3FFF) | (rng.below(4) << 14);
  awards_cases::scores(c, rng);
  c.ram16(SH_KILL_TALLY, uint16_t(rng.one_in(4) ? 0xFFFF : rng.next()));
  c.ram32(SH_RNG, rng.next());
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
