// Curved beam frame: see beam_cases::frame.
#include "tests/game/twins/beam_cases.h"

TWIN_CASES(047F9C, 300) { beam_cases::frame(c, rng); }
