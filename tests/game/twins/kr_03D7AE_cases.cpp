// Banner start: either style, centres at the 16-bit edges, one to twenty
// columns, then the first step into a depth list near full or not.
#include "tests/game/twins/banner_cases.h"

TWIN_CASES(03D7AE, 300) {
  banner_cases::definition(c, rng);
  c.ram8(BANNER_CLOSE, uint8_t(rng.below(0x80)));
  depth_list::list(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
