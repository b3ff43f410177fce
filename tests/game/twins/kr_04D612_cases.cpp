// The hatch enemy's three boxes in each hatch frame against the shots and
// the players' bodies: hits in several boxes add up, the last hit's word
// is the credit.
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D612, 300) { hatch_cases::boxes(c, rng); }
