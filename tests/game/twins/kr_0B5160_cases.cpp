// One frame on the line: any frame word, the byte frames of the examples,
// the line left idle or mid-frame.
#include "tests/game/twins/serial.h"

TWIN_CASES(0B5160, 200) {
  static constexpr uint16_t FRAMES[] = {0x282, 0x3FF, 0x3FE, 0x200, 0x000, 0xFFFF, 0xFC00};
  serial::shadow(c, rng);
  c.ram16(c.sp + 4, rng.one_in(4) ? rng.pick(FRAMES) : uint16_t(rng.next()));
}
