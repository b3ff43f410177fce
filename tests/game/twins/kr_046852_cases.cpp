// The right gun let go: the boss's velocity of either sign with the push to
// the right, the first glide step's drift and the body from its hits on.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046852, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, true);
  Spot s = spot(rng);
  const uint32_t pos[3] = {uint32_t(s.x), uint32_t(s.y), s.z};
  for (uint32_t i = 0; i < 3; i++) {
    int32_t v = i == 2 && s.z == 0 ? 0 : velocity(rng);
    c.ram32(g.boss + GN_BOSS_VEL + 4 * i, uint32_t(v));
    if (i == 0) v += GN_FLY_OFF_PUSH;
    c.ram32(g.at(GN_X + 4 * i), pos[i] - uint32_t(drifted(v)));
  }
  world(c, rng, g, s.x, s.y, s.z);
}
