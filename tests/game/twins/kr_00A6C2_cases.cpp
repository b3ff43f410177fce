// Direction and distance of 24.8 points.
#include "tests/game/twins/direction_cases.h"

TWIN_CASES(00A6C2, 300) { direction_case(c, rng, PointForm::longs, {0xA71C, 0xA92E, 0xAB78, 0xADA8}); }
