// A movement mode of the boss.
#include "tests/game/twins/boss_cases.h"

TWIN_CASES(044540, 300) { boss_cases::motion(c, rng); }
