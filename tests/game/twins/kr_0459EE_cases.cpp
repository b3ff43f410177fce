// The left gun launched: the launch script's first entry (the heading set
// at once or turned toward), its z bound within reach.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(0459EE, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, false), false, true, {false, false}); }
