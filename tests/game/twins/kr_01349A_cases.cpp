// Default layer control words over any earlier ones.
#include "tests/game/twins/stage.h"

TWIN_CASES(01349A, 100) { stage::control_words(c, rng); }
