// Frames: openings 0, 63 (the low bytes kept), 1, 62, above 63 and any,
// unchanged ones.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(0974A2, 150) {
  uint32_t a4 = hinge_cases::record(c, rng);
  hinge_cases::open(c, rng, a4);
  for (uint32_t i = 0; i < 4; i++) c.ram16(a4 + HG_FRAMES + 2 * i, uint16_t(rng.next()));
  c.d[1] = rng.next();
}
