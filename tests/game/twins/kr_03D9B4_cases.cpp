// Closing banner drawing: from the close until every column has passed its
// last closing pair, room for all of it, part of it or none.
#include "tests/game/twins/banner_cases.h"

TWIN_CASES(03D9B4, 300) {
  int32_t frames = rng.range(0, 12);
  banner_cases::drawn(c, rng, frames, CLOSING_LAST);
  // Closing ages run from 0 on together.
  if (!rng.one_in(4))
    for (uint32_t i = 0; i < banner_cases::MOST_COLUMNS; i++)
      c.ram16(banner_cases::BANNER + BANNER_AGES + 2 * i, uint16_t(std::min(frames, CLOSING_LAST)));
  banner_cases::output(c, rng, banner_cases::MOST_COLUMNS);
}
