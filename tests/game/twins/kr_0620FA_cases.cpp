// Core: on the plane or in depth, the colour word +160 and the frame any.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(0620FA, 150) {
  const uint32_t rec = body(c, rng, rng.one_in(2));
  c.ram16(rec + HC_SCRATCH_X, uint16_t(rng.next()));
  c.ram16(rec + HC_CORE_FRAME, uint16_t(rng.one_in(2) ? rng.below(3) : rng.next()));
}
