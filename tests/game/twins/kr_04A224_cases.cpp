// The path flyer's steep climb: its timer running or out, the climb
// following at once; depths where the climb step drops 704, lands on the
// plane or just above it.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A224, 300) { flyer_cases::climbing(c, rng, flyer_cases::climb_depth(rng)); }
