// Riding layer at camera_dy x 64: the same objects and cameras.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(021A8C, 300) { program_cases::riding(c, rng); }
