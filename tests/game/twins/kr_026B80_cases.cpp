// Player 2's laser power-ups: see levels::power_up.
#include "tests/game/twins/levels_cases.h"

TWIN_CASES(026B80, 150) { levels::power_up(c, rng, PLAYER_2); }
