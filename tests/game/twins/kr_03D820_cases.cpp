// Banner step into a depth list near full or not, the banners not closing.
#include "tests/game/twins/banner_cases.h"

TWIN_CASES(03D820, 100) {
  c.a[4] = banner_cases::BANNER;
  c.ram8(BANNER_CLOSE, uint8_t(rng.below(0x80)));
  depth_list::list(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
