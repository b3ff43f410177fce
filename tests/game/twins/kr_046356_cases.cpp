// The right gun's return begun: the return script's first entry or its dock,
// now and then behind commands skipped while the left gun stands.
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046356, 300) { guns_cases::flight(c, rng, guns_cases::gun(c, rng, true), true, true); }
