// Scroll update, both terms: records of every playfield, zooms at and
// around the half step and the edges, depths at Z's floor, cameras near
// the terms' limits, flipped screens, and a divisor of 0, which leaves the
// products undivided.
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(012B24, 300) {
  layer_cases::update(c, rng);
  uint32_t r = c.a[4];
  if (rng.one_in(8)) {
    c.ram8(r + LAYER_DIVISOR, 0);
    c.ram32(CAMERA_X, rng.next());
    c.ram32(r + LAYER_TRAVEL, rng.next());
  }
}
