// A hidden flyer below row 32 drifting on, shown and not under the tiles;
// one from row 32 on taking the arc, its effect sprite on or off.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E548, 300) {
  bool arc = rng.one_in(2);
  gunflyer_cases::flyer(c, rng, arc ? gunflyer_cases::climb_depth(rng, true) : gunflyer_cases::below_plane(rng), false,
                        arc, arc);
  static constexpr int16_t BELOW[] = {31, 0, -1, -0x8000}, FROM_32[] = {32, 33, 0x7FF, 0x7FFF};
  int16_t row = arc ? (rng.one_in(2) ? rng.pick(FROM_32) : int16_t(rng.range(32, 300)))
                    : (rng.one_in(2) ? rng.pick(BELOW) : int16_t(rng.range(-300, 31)));
  c.ram16(c.a[4] + GF_SCREEN_Y, uint16_t(row));
  if (arc) c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
}
