// The homing flyer's recoil start: the push, then the recoil's first frame.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A85A, 200) { flyer_cases::homing(c, rng); }
