// Type-9 shot spawner: refused or not, a full pool, any heading.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049C30, 300) { enemy_shots::world_spawn(c, rng, SHOT9_TYPE); }
