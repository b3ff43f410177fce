// Create from the top: as the create, taking the highest free slot.
#include "tests/game/twins/tasks.h"

TWIN_CASES(0016AA, 300) { task::creation(c, rng); }
