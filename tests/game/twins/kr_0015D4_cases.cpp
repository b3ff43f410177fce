// Resume: as the kill, suspended slots of the type getting their high byte
// back (0x0001 becomes created again), free slots of the type staying free,
// the caller of the type half the time.
#include "tests/game/twins/tasks.h"

TWIN_CASES(0015D4, 300) { task::selection(c, rng, true); }
