// Frame tally: counts one short of, at and past the threshold of every
// index (step 0-3, base, rank, one or both players), stopped or not, levels
// up to the top and past.
#include "tests/game/twins/tally.h"

TWIN_CASES(0128FC, 300) {
  tally::Index at = tally::rank(c, rng);
  uint16_t step = uint16_t(rng.below(4));
  c.ram16(FRAME_STEP, step);
  c.ram16(FRAME_LEVEL, tally::level(rng));
  c.ram8(TALLY_FLAGS, uint8_t(rng.next() & (rng.one_in(4) ? 0xFF : 0x7F)));
  uint32_t index = step + 4 * (at.base + at.rank) + (at.both ? 44 : 0);
  tally::against(c, rng, FRAME_TALLY, FRAME_THRESHOLDS, 96, index, 1);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
