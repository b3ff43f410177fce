// Turn of the angle in d0.w.
#include "tests/game/twins/turn_cases.h"

TWIN_CASES(03A982, 300) { c.d[0] = (c.d[0] & 0xFFFF0000) | turn_cases::turn(c, rng); }
