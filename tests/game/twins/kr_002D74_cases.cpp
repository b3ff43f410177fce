// Queued copy of converted colours darkened by d2.b: components as the
// game's tables hold them, darkenings from none to more than most hold.
#include "tests/game/twins/palette.h"

TWIN_CASES(002D74, 256) {
  palette::component_tables(c, rng);
  palette::producer_case(c, rng, true);
  uint8_t d = uint8_t(rng.one_in(6) ? rng.pick({0x00, 0x7F}) : rng.below(0x80));
  c.d[2] = (c.d[2] & 0xFFFFFF00) | d;
}
