// A palette step of the presentation screen in each state, into a queue
// from empty to full.
#include "tests/game/twins/presentation.h"

TWIN_CASES(0A67EE, 200) { presentation::palette_case(c, rng); }
