// Tally reset: levels 0 to the top, 1 and 2 of the examples, or any up to
// 0x8000 (one less than a level is halved as the unsigned word it is).
#include "tests/game/twins/tally.h"

TWIN_CASES(012A46, 200) {
  for (uint32_t level : {FRAME_LEVEL, KILL_LEVEL})
    c.ram16(level, rng.one_in(4) ? uint16_t(rng.below(0x8001)) : uint16_t(rng.below(TOP_LEVEL + 1)));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
