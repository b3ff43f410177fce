// Box shot, first frame: the first step of the animation and the flash's
// first frame, whatever the record held.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049B1E, 200) { enemy_shots::box(c, rng); }
