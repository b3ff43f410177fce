// Closing banner step into a depth list near full or not.
#include "tests/game/twins/banner_cases.h"

TWIN_CASES(03D850, 100) {
  c.a[4] = banner_cases::BANNER;
  depth_list::list(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
