// Geometry: openings 0 (the angles 203 and 234 whatever the rates), 63
// and any, unchanged ones, rates of both signs and at the word's edges,
// over a made-up quarter-wave sine table.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(097348, 300) {
  static constexpr uint16_t RATES[] = {0, 1, 0xFFFF, 0x7FFF, 0x8000, 100, 0xFF00};
  uint32_t a4 = hinge_cases::record(c, rng);
  hinge_cases::open(c, rng, a4);
  for (uint32_t i = 0; i < 6; i++)
    c.ram16(a4 + HG_ANGLE_RATES + 2 * i, rng.one_in(4) ? rng.pick(RATES) : uint16_t(rng.range(-400, 400)));
  sine_table(c, rng);
  if (rng.one_in(4))
    for (uint32_t k = 0; k <= 256; k++) c.rom16(SINE_TABLE + 2 * k, uint16_t(rng.next()));
  c.d[1] = rng.next();
}
