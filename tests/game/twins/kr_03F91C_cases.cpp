// The row generator's start: the streams' first child (modes 1, 2 and 3),
// and the row (modes 0 and 4..127) with one child, none (256 tries), 255
// (the count that wraps the spacing's divisor) and any number, the pool
// filling up on the way.
#include "tests/game/twins/generators_cases.h"

TWIN_CASES(03F91C, 300) {
  static constexpr uint8_t MODES[] = {0, 1, 2, 3, 4, 5, 127};
  uint8_t mode = rng.one_in(4) ? uint8_t(rng.below(128)) : rng.pick(MODES);
  generators_cases::row_generator(c, rng, mode, mode >= 1 && mode <= 3);
}
