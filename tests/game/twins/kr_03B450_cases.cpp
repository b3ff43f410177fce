// Damped flat effect: as the flat step, with velocities of both signs
// around the 1/32 and 1/16 steps and any ground scroll.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B450, 300) {
  effects::flat_step(c, rng);
  c.ram32(GROUND_SCROLL_DY, effects::fixed(rng));
}
