// Aimed shot, first frame: any set, heading and origin, the approach
// running on or arriving this frame, the lists full or not, shots
// cancelled or not, the point boxes at the shot or not.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(048C6E, 300) { enemy_shots::aimed(c, rng, true); }
