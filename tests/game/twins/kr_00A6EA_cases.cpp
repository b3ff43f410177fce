// Direction and distance of screen points.
#include "tests/game/twins/direction_cases.h"

TWIN_CASES(00A6EA, 300) { direction_case(c, rng, PointForm::words, {0xA71C, 0xA92E, 0xAB78, 0xADA8}); }
