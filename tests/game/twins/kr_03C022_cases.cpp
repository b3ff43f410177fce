// Fountain start: set up from a fresh emit script, then the first frame.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C022, 200) { fragment_cases::fountain_start(c, rng); }
