// Distance of screen points.
#include "tests/game/twins/direction_cases.h"

TWIN_CASES(00B7D2, 300) { direction_case(c, rng, PointForm::words, {0xB804}); }
