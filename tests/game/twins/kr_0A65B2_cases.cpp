// The sprite by the base position, into a depth list from empty to full.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/presentation.h"

TWIN_CASES(0A65B2, 200) {
  depth_list::emitter(c, rng);
  presentation::locals(c, rng);
}
