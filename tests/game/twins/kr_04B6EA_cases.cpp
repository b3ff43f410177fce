// Turning a 16-bit angle by a signed step: steps at the word's edges and
// small ones both ways, targets next to the angle (landing), half a turn
// away and anywhere, and the worked turn from 0x1000 toward 0x0800 by
// +0x100 taken all the way round.
#include "tests/game/twins/twin.h"

TWIN_CASES(04B6EA, 300) {
  static constexpr uint16_t STEPS[] = {0, 1, 0x100, 0x7FFF, 0x8000, 0x8001, 0xFFFF, 0xFF00};
  uint16_t angle = uint16_t(rng.next());
  uint8_t target = uint8_t(rng.next());
  uint16_t step = rng.one_in(3) ? rng.pick(STEPS) : uint16_t(rng.range(-0x800, 0x800));
  switch (rng.below(5)) {
    case 0:  // within a step or two of the target, either side
      angle = uint16_t((target << 8) + rng.range(-0x900, 0x900));
      break;
    case 1:  // the worked turn, at any point on its way round
      angle = uint16_t(0x1000 + 0x100 * rng.below(256));
      target = 0x08;
      step = 0x100;
      break;
    case 2:  // half a turn away
      angle = uint16_t((target << 8) ^ 0x8000);
      break;
    default: break;
  }
  c.d[0] = (rng.next() & 0xFFFF0000) | angle;
  c.d[1] = (rng.next() & 0xFFFF0000) | step;
  c.d[2] = (rng.next() & 0xFFFFFF00) | target;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
