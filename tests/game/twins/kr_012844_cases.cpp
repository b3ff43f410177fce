// Kill tally: kills short of, at and past the threshold of every index
// (step, base, rank, one or both players), levels up to the top and past.
#include "tests/game/twins/tally.h"

TWIN_CASES(012844, 300) {
  tally::Index at = tally::rank(c, rng);
  uint16_t step = uint16_t(rng.below(2));
  c.ram16(KILL_STEP, step);
  c.ram16(KILL_LEVEL, tally::level(rng));
  uint32_t index = step + 2 * (at.base + at.rank) + (at.both ? 22 : 0);
  tally::against(c, rng, KILL_TALLY, KILL_THRESHOLDS, 44, index, 0);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
