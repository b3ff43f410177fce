// Arm contact: the four points on, inside and beside the players' point
// boxes, the players targetable or not.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(095A74, 200) {
  uint32_t a4 = elements_cases::record(c, rng);
  bullet_cases::Box boxes[2];
  bullet_cases::players(c, rng, boxes);
  for (uint32_t p = 0; p < RC_POINT_COUNT; p++) {
    bullet_cases::Point at = bullet_cases::point(rng, boxes);
    c.ram32(a4 + RC_POINTS + 8 * p, uint32_t(at.x));
    c.ram32(a4 + RC_POINTS + 8 * p + 4, uint32_t(at.y));
  }
}
