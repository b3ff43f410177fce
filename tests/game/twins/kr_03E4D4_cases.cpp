// A hidden flyer riding the scroll: its timer running (drifting on, drawn
// in the air and not under the tiles) or running out at 1 or 0 where the
// scroll has reached its row, so that it climbs at once.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E4D4, 300) {
  bool expiring = rng.one_in(3);
  uint32_t z = expiring ? gunflyer_cases::climb_depth(rng, true) : gunflyer_cases::below_plane(rng);
  gunflyer_cases::Place at = gunflyer_cases::flyer(c, rng, z, false, expiring, expiring);
  uint32_t a4 = c.a[4];
  static constexpr uint16_t RUNNING[] = {2, 3, 24, 0x7FFF, 0xFFFF};
  c.ram16(a4 + GF_TIMER, expiring ? uint16_t(rng.below(2)) : rng.pick(RUNNING));
  uint32_t dy = uint32_t(rng.range(-0x400, 0x400)), camera_y = rng.next();
  c.ram32(GF_CAMERA_DY, dy);
  c.ram32(GF_CAMERA_Y, camera_y);
  // The row reached: limit - pos_y of 0 or more after the ride.
  c.ram32(a4 + GF_START_ROW, camera_y - 0xE000 + at.y - dy + (rng.one_in(3) ? 0 : rng.below(0x10000)));
}
