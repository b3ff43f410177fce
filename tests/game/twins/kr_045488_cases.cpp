// Wing piece 1's start, over a slot of any contents.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(045488, 40) { boss_wings_cases::boss(c, rng, 1); }
