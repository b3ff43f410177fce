// Closing in above the arrival depth, pitch bytes of both signs (a
// negative one is cleared after the draw).
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05ABA0, 300) {
  using namespace pitch_flyer_cases;
  uint32_t z = rng.one_in(4) ? uint32_t(ARRIVAL + rng.range(0, 3000)) : depth(rng, ARRIVAL);
  uint32_t at = flyer(c, rng, z, rng.one_in(4) ? int32_t(rng.below(64)) : rng.range(256, 0x7FFF));
  (void)at;
}
