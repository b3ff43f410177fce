// Exhaust trail attached: the parent's record holding its type, another or
// 0; released or not; no puff, the last or any live; parity both ways
// through the wrap; the depth list full or not.
#include "tests/game/twins/trail_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C078, 250) { trail_cases::trail(c, rng); }
