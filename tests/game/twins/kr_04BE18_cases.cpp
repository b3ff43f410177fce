// Vector to angle and length: every octant and the axes between them, the
// diagonals (|x| = |y| is x-major), the zero vector, components up to the
// long's edges where minor x 1024 and major x 256 wrap.
#include "tests/game/twins/atan.h"

TWIN_CASES(04BE18, 300) {
  atan_cases::tables(c, rng);
  int32_t x, y;
  atan_cases::vector(rng, x, y);
  c.d[0] = uint32_t(x);
  c.d[1] = uint32_t(y);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
