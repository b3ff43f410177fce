// Third frame service: the coin sound's cases through the tail jump.
#include "tests/game/twins/coins.h"

TWIN_CASES(000C50, 200) { coin::coin_sound(c, rng); }
