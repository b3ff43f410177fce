// Layer 1 offsets: depth bytes odd and even at the ends, plain and flipped
// (flipped with 3 gives (-1065, 2) << 8), and the y offset 0 (depth 0 or 1).
#include "tests/game/twins/presentation.h"
#include "tests/game/twins/title.h"

TWIN_CASES(0A656E, 200) {
  title::flip(c, rng);
  c.ram8(LAYER_1_DEPTH, title::depth(rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
