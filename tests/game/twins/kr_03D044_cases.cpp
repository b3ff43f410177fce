// Depth group entry: depths of every top byte, each routine choice, the
// list near full or not.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03D044, 200) {
  c.a[4] = fragment_cases::OBJECT;
  depth_list::list(c, rng);
  c.d[0] = depth_list::depth(rng);
  c.d[1] = rng.next();
  for (uint32_t i = 0; i < 4; i++) c.rom32(DEPTH_GROUP_ROUTINES + 4 * i, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
