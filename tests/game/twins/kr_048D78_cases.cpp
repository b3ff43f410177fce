// Aimed shot in steady flight: on, inside or outside the window's edges,
// the point boxes at the shot or not, list F full (the shot removed) or
// not, an animated script at its end.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(048D78, 300) { enemy_shots::aimed(c, rng, false); }
