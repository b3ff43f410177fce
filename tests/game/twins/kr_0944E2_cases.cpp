// Colour set fade: colour set numbers 0 up to 127, any colours, the queue
// with room or not.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(0944E2, 100) {
  uint32_t a4 = arm_parts::record(c, rng).a4;
  arm_parts::palette_queue(c, rng);
  arm_parts::colour_rows(c, rng, 0x094544, 0x094562);
  c.ram8(a4 + 65, uint8_t(rng.one_in(2) ? rng.below(16) : rng.below(128)));
}
