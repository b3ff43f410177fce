// Wing roots: the frame counter any, the carrier at any depth.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(064194, 150) {
  const uint32_t rec = body(c, rng, rng.one_in(4), -256);
  c.ram16(rec + HC_FRAMES, uint16_t(rng.next()));
  frames(c, rng, HC_ROOT_FRAMES, 16);
}
