// Damped depth effect start: the caller's script and sprite set, zoom
// words 0, 0x0100 and any, the object at any depth but where the zoomed
// divisor is 0, any ground and camera motion.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B7C6, 300) {
  uint32_t at = effects::object(c, rng);
  uint32_t script = effects::SCRIPTS + rng.below(0x1000);
  c.ram32(at + FX_SCRIPT, script);
  c.ram32(at + FX_SET, 0x000C0000 | (rng.next() & 0xFFFF));
  effects::depth_start_on(c, rng, at, script);
}
