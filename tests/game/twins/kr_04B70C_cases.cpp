// Turning an 8-bit angle by a signed step: targets ahead and behind at the
// half-turn edges (gaps 0, 127, 128, 255), steps 0, +-1, 127, 128 and 129
// among random ones, and the worked turns from 10 toward 20 by 5, 15 and -5.
#include "tests/game/twins/twin.h"

TWIN_CASES(04B70C, 300) {
  static constexpr uint8_t GAPS[] = {0, 1, 127, 128, 129, 255};
  static constexpr uint8_t STEPS[] = {0, 1, 0x7F, 0x80, 0x81, 0xFF, 5, 0xFB};
  uint8_t angle = uint8_t(rng.next());
  uint8_t gap = rng.one_in(3) ? rng.pick(GAPS) : uint8_t(rng.next());
  uint8_t step = rng.one_in(3) ? rng.pick(STEPS) : uint8_t(rng.next());
  if (rng.one_in(6)) {
    static constexpr uint8_t WORKED[] = {5, 15, 0xFB};
    angle = 10;
    gap = 10;
    step = rng.pick(WORKED);
  }
  c.d[0] = (rng.next() & 0xFFFFFF00) | angle;
  c.d[1] = (rng.next() & 0xFFFFFF00) | step;
  c.d[2] = (rng.next() & 0xFFFFFF00) | uint8_t(angle + gap);
  c.d[3] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}
