// Direction of 24.8 points.
#include "tests/game/twins/direction_cases.h"

// Points take the same long form as in 00A6C2; only the four listed values differ.
TWIN_CASES(00AFA4, 300) { direction_case(c, rng, PointForm::longs, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE}); }
