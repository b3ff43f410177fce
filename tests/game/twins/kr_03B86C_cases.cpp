// Plain motion: positions and velocities of any kind, the carries of
// 32-bit additions among them.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B86C, 256) {
  effects::object(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
