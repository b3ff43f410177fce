// Riding layer at camera_dy x 65536 over the object's divisor: divisors
// of both signs and 0, camera_dy of both signs.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(01D9F0, 300) { program_cases::riding(c, rng); }
