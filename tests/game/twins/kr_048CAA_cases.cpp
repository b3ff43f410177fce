// Aimed shot approach: z falling by its velocity or past the plane (kept
// at 0), the speed changing, the last approach frame and the arrival, the
// flash still running or over, lists full or not.
#include "tests/game/twins/enemy_shots_cases.h"

TWIN_CASES(048CAA, 300) { enemy_shots::aimed(c, rng, true); }
