// A hidden flyer above row 0 drifting on, shown and not under the tiles;
// one from row 32 on taking the arc at once.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E536, 300) {
  bool arc = rng.one_in(2);
  gunflyer_cases::flyer(c, rng, arc ? gunflyer_cases::climb_depth(rng, true) : gunflyer_cases::below_plane(rng), false,
                        arc, arc);
  static constexpr int16_t ABOVE[] = {-1, -2, -0x8000}, FROM_32[] = {32, 33, 0x7FF, 0x7FFF};
  int16_t row = arc ? (rng.one_in(2) ? rng.pick(FROM_32) : int16_t(rng.range(32, 300)))
                    : (rng.one_in(2) ? rng.pick(ABOVE) : int16_t(rng.range(-300, -1)));
  c.ram16(c.a[4] + GF_SCREEN_Y, uint16_t(row));
}
