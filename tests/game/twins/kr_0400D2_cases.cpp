// The turn-in: from the left and the right, on and beside the arrival
// lines (0x1000 from the right, -0x1C00 from the left), the heading near
// or far from the course; the fighter stays on the screen.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(0400D2, 300) {
  gunflyer_cases::Place at = fighter_cases::fighter(c, rng, 0x8100, true);
  static constexpr int32_t XS[] = {0x1000, 0x1001, 0x0FFF, 0, -1, -0x1C00, -0x1C01, -0x1BFF, 0x10000};
  if (rng.one_in(2)) fighter_cases::move_x(c, at, uint32_t(rng.one_in(2) ? rng.pick(XS) : rng.range(-0x4000, 0x4000)));
  fighter_cases::heading_toward_course(c, rng);
}
