// Muzzle flash: see enemy_shots::muzzle.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049E88, 300) { enemy_shots::muzzle(c, rng); }
