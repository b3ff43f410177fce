// Banner drawing: from its first frame until long after the text stands,
// the cursor's blink edges, room for all of it, part of it or none.
#include "tests/game/twins/banner_cases.h"

TWIN_CASES(03D88E, 300) {
  int32_t frames = rng.one_in(4) ? rng.range(0, 3) : rng.range(0, 80);
  banner_cases::drawn(c, rng, frames, SETTLE_LAST);
  banner_cases::output(c, rng, banner_cases::MOST_COLUMNS + 1);
}
