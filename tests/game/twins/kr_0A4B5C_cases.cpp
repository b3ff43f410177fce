// Letter step: counts below eight, at it and past it (the closing frame),
// handed on by the wait.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4B5C, 256) {
  static constexpr uint8_t COUNTS[] = {0, 1, 7, 8, 9, 0x7F, 0x80, 0xFF};
  ranking::step(c, rng, text::cell(rng, 2, 2));
  c.a[2] = 0x40C000 + rng.below(0x1000);
  c.ram8(c.a[2] + 3, rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.below(9)));
}
