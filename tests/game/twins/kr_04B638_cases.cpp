// Polar to vector: every angle byte under random upper bits, speeds at the
// word's edges and the worked angle 0 at speed 256, over a sine table that
// now and then holds words of any size.
#include "tests/game/twins/trig.h"

TWIN_CASES(04B638, 300) {
  static constexpr uint16_t SPEEDS[] = {0, 1, 256, 0xFF00, 0x7FFF, 0x8000, 0x8001, 0xFFFF};
  trig::table(c, rng);
  uint32_t angle = rng.one_in(8) ? 0 : rng.below(256);
  uint16_t speed = rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next());
  c.d[0] = (rng.next() & 0xFFFFFF00) | angle;
  c.d[1] = (rng.next() & 0xFFFF0000) | speed;
  c.sr = uint16_t(0x2700 | rng.below(32));
}
