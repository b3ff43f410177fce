// Player 1's laser power-ups: see levels::power_up.
#include "tests/game/twins/levels_cases.h"

TWIN_CASES(026B78, 150) { levels::power_up(c, rng, PLAYER_1); }
