// The left gun's knock-off: the timer running (the body) or out: the push
// away from the left shoulder near or far apart, the effect half-way back
// with the effect records free or full, sounds 50 and 51 heard or not, the
// drift's first step.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(045F74, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, false);
  uint16_t t = timer(rng);
  c.ram16(g.at(GN_TIMER), t);
  if (!runs_out(t)) {
    body(c, rng, g, {false, false});
    return;
  }
  Spot s = flying(c, rng, g, {false, false});
  int32_t reach = rng.one_in(6) ? 0x800000 : 0x8000;
  c.ram32(g.boss + GN_SHOULDER_X, uint32_t(s.x + rng.range(-reach, reach)));
  c.ram32(g.boss + GN_SHOULDER_Y, uint32_t(s.y + rng.range(-reach, reach)));
  direction_tables(c, rng, {0xA71C, 0xA92E, 0xAB78, 0xADA8});
  trig::table(c, rng);
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, GN_KNOCK_EFFECT);
  knock_sounds(c, rng);
}
