// Player 2's laser item award.
#include "tests/game/twins/awards_cases.h"

TWIN_CASES(0282B6, 300) { awards_cases::laser_award(c, rng, PLAYER_2); }
