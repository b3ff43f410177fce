// Depth-plane priority count: a depth in d2 against no planes, one to three
// and a fourth, the example's planes, depths equal to a plane's.
#include "tests/game/twins/planes.h"

TWIN_CASES(028C36, 256) {
  c.d[2] = planes::fill(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
