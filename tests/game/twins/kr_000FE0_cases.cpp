// Input latch: any inputs and last frame's bytes, and keys going down,
// held and coming up against them.
#include "tests/game/twins/twin.h"

TWIN_CASES(000FE0, 300) {
  c.in_buttons = uint16_t(rng.next());
  c.in_dirs = uint16_t(rng.next());
  if (rng.one_in(4)) {
    // Nothing held now: every key up, or held last frame and released.
    c.in_buttons = 0xFFFF;
    c.in_dirs = 0xFFFF;
  }
  for (uint32_t i = 0; i < 4; i++) c.ram8(0x400098 + i, uint8_t(rng.one_in(4) ? rng.pick({0x00, 0xFF}) : rng.next()));
}
