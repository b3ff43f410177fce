// The free shot of either player.
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(03024E, 300) { lasers_cases::free_shot(c, rng, rng.one_in(2) ? PLAYER_1 : PLAYER_2); }
