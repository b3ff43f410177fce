// The shot blocks queued on a list empty, with room for one or none.
#include "tests/game/twins/group_cases.h"

TWIN_CASES(027568, 100) { group::list(c, rng); }
