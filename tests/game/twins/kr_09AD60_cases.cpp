// The rising enemy waiting: on the upper screen (y 111) or below it (112),
// near its target (distances about 176) or not, with either player, both
// or neither targetable and at equal distances; struck (its colour
// alternating) or not, drawn at the line -183 (kept) or -184 (released and
// freed).
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09AD60, 300) {
  using namespace zoomed_layer_cases;
  uint32_t rec = riser(c, rng);
  waiting(c, rng, rec, line(rng, {-183, -184, 0}), true);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
