// The rising enemy's variant set-up and its first frame at the plane.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09AEA2, 200) {
  using namespace zoomed_layer_cases;
  uint32_t rec = riser(c, rng);
  at_plane(c, rng, rec, 200, 63);
  c.ram32(rec + OBJ_POS_Y, uint32_t(rng.range(-0x400, 0x400)));  // the set-up moves it to y 51200
  c.ram16(rec + ZL_HIT_POINTS, uint16_t(rng.range(8400, 0x7FFF)));
}
