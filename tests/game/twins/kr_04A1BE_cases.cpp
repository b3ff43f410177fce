// The path flyer waiting: locked on before or not, its screen line above,
// at or below the lift-off line, with D0's bits 8-15 as the caller left
// them (0 and 0xFF among them).
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A1BE, 300) {
  static constexpr uint32_t HIGH[] = {0, 0xFF00, 0x8000};
  flyer_cases::rolling(c, rng);
  uint8_t line = uint8_t(rng.one_in(3) ? 40 : rng.next());
  c.ram8(c.a[4] + FL_LIFT_LINE, line);
  c.ram16(c.a[4] + FL_SCREEN_Y, uint16_t(rng.one_in(2) ? line + rng.range(-1, 1) : int32_t(rng.next())));
  c.d[0] = (rng.next() & 0xFFFF0000) | (rng.one_in(2) ? rng.pick(HIGH) : rng.next() & 0xFF00) | rng.below(256);
}
