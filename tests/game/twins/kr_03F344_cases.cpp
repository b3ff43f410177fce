// Drawing in the air: the flyer at depths near and far below the player
// plane, its body anywhere on or off the screen, locks tried or not, and
// the box it frees itself outside of while it stays inside.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F344, 300) {
  uint32_t z = gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, z, int32_t(z));
  gunflyer_cases::at_depth(c, rng, at, z, false, false);
  c.ram8(c.a[4] + GF_EFFECT_ON, 0);
}
