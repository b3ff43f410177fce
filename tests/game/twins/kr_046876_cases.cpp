// The right gun's glide: the timer running (the drift and the body from its
// hits on) or out (the fly-off from heading 0xF000 at once).
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046876, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, true);
  uint16_t t = timer(rng);
  if (runs_out(t)) {
    fly_off(c, rng, g);
  } else {
    Spot s = spot(rng);
    c.ram8(g.at(GN_RELEASED), uint8_t(rng.one_in(2) ? 255 : rng.next()));
    drifting(c, rng, g, s.x, s.y, s.z);
    world(c, rng, g, s.x, s.y, s.z);
  }
  c.ram16(g.at(GN_TIMER), t);
}
