// A movement mode of the boss.
#include "tests/game/twins/boss_cases.h"

TWIN_CASES(04454C, 300) { boss_cases::motion(c, rng); }
