// Box shot spawner: refused or not, a full pool, every difficulty,
// headings on both sides of each sixteenth of a turn.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049AC0, 300) { enemy_shots::world_spawn(c, rng, BOX_TYPE); }
