// Level-out above depth 256: the pitch byte 0, just above 336 or anywhere,
// depths on both sides of the probe's edge.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05AC92, 300) {
  using namespace pitch_flyer_cases;
  uint32_t z = rng.one_in(6) ? uint32_t(rng.range(257, 2000)) : depth(rng, 257);
  uint32_t at = flyer(c, rng, z, rng.one_in(4) ? int32_t(rng.below(64)) : rng.range(256, 0x7FFF));
  static constexpr uint16_t PITCHES[] = {0, 0x00FF, 0x0150, 0x014F, 0x0100, 0x4000, 0xFFFF};
  if (rng.one_in(2)) c.ram16(at + PF_PITCH, rng.pick(PITCHES));
}
