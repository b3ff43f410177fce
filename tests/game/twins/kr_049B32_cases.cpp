// Box shot frame step: the step timer running out at the step count (the
// animation restarts) or below it, the flash running or over, on and off
// the window's edges, lists full, the body boxes touching the reach or not,
// shots cancelled.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(049B32, 300) { enemy_shots::box(c, rng); }
