// Player 1's laser item award.
#include "tests/game/twins/awards_cases.h"

TWIN_CASES(02825C, 300) { awards_cases::laser_award(c, rng, PLAYER_1); }
