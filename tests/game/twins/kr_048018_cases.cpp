// Curved beam drawing: see beam_cases::drawing.
#include "tests/game/twins/beam_cases.h"

TWIN_CASES(048018, 300) { beam_cases::drawing(c, rng); }
