// View rotation terms: angles anywhere with bits above the turn, at the
// quadrant edges and at 0 (whose negation is 0 again), over a made-up sine
// table whose entries now and then double to -1.0 or +1.0.
#include "tests/game/twins/camera_cases.h"
#include "tests/game/twins/sine_cases.h"

TWIN_CASES(02E3AC, 300) {
  static constexpr uint16_t ANGLES[] = {0x000, 0x100, 0x200, 0x300, 0x3FF, 0x001, 0x400, 0xFC00};
  static constexpr uint16_t HALVES[] = {0x4000, 0xC000, 0x3FFF, 0xC001, 0x7FFF, 0x8000};
  sine_table(c, rng);
  for (int k = rng.below(6); k > 0; k--) c.rom16(SINE_TABLE + 2 * rng.below(257), rng.pick(HALVES));
  for (uint32_t a : {ANGLE_1, ANGLE_2}) c.ram16(a, rng.one_in(3) ? rng.pick(ANGLES) : uint16_t(rng.next()));
  c.d[7] = rng.next();
  c.sr = uint16_t(0x2700 | rng.below(32));
}
