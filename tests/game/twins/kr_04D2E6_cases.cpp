// The hatch enemy closing: the animation running or over, when the leaving
// starts at once.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D2E6, 300) { hatch_cases::enemy(c, rng); }
