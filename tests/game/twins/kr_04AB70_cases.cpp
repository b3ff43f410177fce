// The smoke emitter's second-part puff: the effect pool free or full, the
// second part in depth or on the players' plane.
#include "tests/game/twins/smoke_cases.h"

TWIN_CASES(04AB70, 300) {
  using namespace smoke_cases;
  emitter(c, rng);
  puff_pool(c, rng, TRAIL_PUFF);
}
