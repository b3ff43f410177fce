// Damped motion: velocities around the 1/32 and 1/16 steps (31 and -31
// among them) or any, any ground scroll and camera depth motion.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B886, 300) {
  effects::object(c, rng);
  c.ram32(GROUND_SCROLL_DY, effects::fixed(rng));
  c.ram32(CAMERA_DZ, effects::fixed(rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
