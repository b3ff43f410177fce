// Diving enemy draw mode 1 with the visibility and lock step after it: any
// depth, the plane and the edges of the screen test, every variant's box,
// colours of the flash and the sprite.
#include "tests/game/twins/dive_cases.h"

TWIN_CASES(05BCFA, 300) {
  using namespace dive_cases;
  static constexpr uint8_t VARIANTS[] = {0, 0, 1, 2};
  Dive d = enemy(c, rng, depth(rng, 0, 0x60000), 1, rng.pick(VARIANTS));
  if (rng.one_in(4)) c.ram32(d.at + OBJ_POS_Z, 0);
  c.d[3] = rng.one_in(3) ? 2 : rng.next();
}
