// The right gun launched: the launch script's first entry; this first frame
// meets no hit value (the copy of the body it runs does not carry hits).
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(0461DE, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, true), false, true, {true, true}); }
