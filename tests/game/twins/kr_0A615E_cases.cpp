// Side panels into a depth list from empty to full.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/panel_cases.h"

TWIN_CASES(0A615E, 250) {
  depth_list::emitter(c, rng);
  presentation::panels(c, rng);
}
