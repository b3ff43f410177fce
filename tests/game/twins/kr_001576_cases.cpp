// Suspend: as the kill, created and runnable slots of the type losing the
// status high byte; the caller is never among them.
#include "tests/game/twins/tasks.h"

TWIN_CASES(001576, 300) { task::selection(c, rng, false); }
