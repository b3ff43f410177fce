// The hatch enemy leaving, and the tail: damage, the hit flash, both
// sprites accepted or refused, and the enemy freed beyond the screen's
// edges.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D314, 300) { hatch_cases::enemy(c, rng); }
