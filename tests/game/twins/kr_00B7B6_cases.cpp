// Distance of 24.8 points.
#include "tests/game/twins/direction_cases.h"

TWIN_CASES(00B7B6, 300) { direction_case(c, rng, PointForm::longs, {0xB804}); }
