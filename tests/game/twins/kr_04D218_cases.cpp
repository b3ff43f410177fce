// The hatch enemy's rise: moving toward negative y (the start's -1280
// among them), turning round at 0, at and past 255 where the opening
// starts at once.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D218, 300) { hatch_cases::enemy(c, rng); }
