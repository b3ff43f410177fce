// The row test: the scroll at the flyer's row (a difference of 0), one
// short of it (-1), beyond it or far from it, so that the flyer climbs out
// of the tiles or slows and drifts on, hidden or not, its effect sprite
// drawn or not.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E4F2, 300) {
  bool climb = rng.one_in(2);
  uint32_t z = climb ? gunflyer_cases::climb_depth(rng, true) : gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::flyer(c, rng, z, false, true, climb);
  uint32_t a4 = c.a[4], camera_y = rng.next();
  c.ram32(GF_CAMERA_Y, camera_y);
  int32_t past = rng.one_in(3) ? 0 : int32_t(rng.below(rng.one_in(4) ? 0x7FFFFFFF : 0x10000));
  int32_t difference = climb ? past : -1 - past;
  c.ram32(a4 + GF_START_ROW, camera_y - 0xE000 + at.y + uint32_t(difference));
  c.ram8(a4 + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
}
