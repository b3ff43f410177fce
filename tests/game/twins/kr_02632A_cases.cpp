// Player 2's gauge: see hud::gauge.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(02632A, 250) {
  c.a[4] = PLAYER_2;
  hud::gauge(c, rng, PLAYER_2);
}
