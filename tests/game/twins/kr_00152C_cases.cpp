// Kill: slots of every status and of the type or near it, none of the type
// now and then; the caller is never among them (it would hand over to the
// yield).
#include "tests/game/twins/tasks.h"

TWIN_CASES(00152C, 300) { task::selection(c, rng, false); }
