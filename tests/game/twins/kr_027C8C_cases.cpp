// Clearing the slots: whatever they held, free or taken.
#include "tests/game/twins/items_cases.h"

TWIN_CASES(027C8C, 40) { items_cases::slots(c, rng); }
