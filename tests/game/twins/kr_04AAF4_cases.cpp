// The smoke emitter puffing: the timer running or out, the puff count at 1
// (the last puff, whose parity sends the next frame to the second part),
// even or odd, the effect pool free or full, the sound dropped.
#include "tests/game/twins/smoke_cases.h"

TWIN_CASES(04AAF4, 300) {
  using namespace smoke_cases;
  uint32_t rec = emitter(c, rng);
  c.ram16(rec + PUFF_TIMER, uint16_t(rng.one_in(2) ? 0 : rng.range(-3, 3)));
  c.ram16(rec + PUFF_COUNT, uint16_t(rng.one_in(3) ? 1 : rng.range(1, 40)));
  sound::gate(c, rng, false);
  puff_pool(c, rng, BODY_PUFF);
}
