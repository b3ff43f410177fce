// Gun targets: nobody, one or both players targetable, both measured with
// either nearer, equal distances (player 2) and points too far apart.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(0904E0, 300) {
  arm_parts::Body b = arm_parts::record(c, rng);
  arm_parts::directions(c, rng, {0xB804});
  int32_t side = rng.one_in(2) ? -AP_GUN_X : AP_GUN_X;
  arm_parts::players_near(c, rng, b.x + uint32_t(side), b.y + AP_GUN_Y);
}
