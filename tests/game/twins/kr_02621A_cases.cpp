// The HUD routine of each player while it is that player's gauge.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(02621A, 150) {
  bool second = rng.one_in(2);
  uint32_t a4 = ship::record(second);
  c.a[4] = a4;
  c.ram32(a4 + PL_HUD_ROUTINE, second ? 0x2632A : 0x26240);
  hud::gauge(c, rng, a4);
}
