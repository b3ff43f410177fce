// Player 1's gauge: see hud::gauge.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(026240, 250) {
  c.a[4] = PLAYER_1;
  hud::gauge(c, rng, PLAYER_1);
}
