// The hatch enemy opening: the phase's frames left, down to the last one
// (at 0 the open phase follows, which runs through code of its own).
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D262, 300) { hatch_cases::enemy(c, rng); }
