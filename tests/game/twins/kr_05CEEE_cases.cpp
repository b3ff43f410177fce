// Smoke emitter: parent present, freed or its record of another type (one
// byte off); no live puff, only the last or any; the depth list full or
// not.
#include "tests/game/twins/smoke_emitter_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05CEEE, 250) { smoke_emitter_cases::emitter(c, rng); }
