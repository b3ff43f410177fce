// The left gun's drift: the timer running (the released branch of the body,
// whatever the released byte holds) or out: the explosion that follows the
// gun, its records free or full, and the first of the last frames.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(04601E, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, false);
  c.ram16(g.at(GN_TIMER), timer(rng));
  flying(c, rng, g, {false, false});
  c.ram8(GN_RANDOM, uint8_t(rng.next()));
  c.ram16(g.boss + OBJ_SPRITE_ATTR, uint16_t(rng.next()));
  pools::occupy(c, rng, pools::ENEMY_TAIL);
  pools::handler(c, rng, pools::ENEMY_TAIL, EXPLOSION_TYPE);
}
