// Cosine: every quadrant and its edges.
#include "tests/game/twins/sine_cases.h"

TWIN_CASES(00A454, 300) { sine_case(c, rng); }
