// Smoke emitter's first state: its state set, then run with the parent
// present or gone.
#include "tests/game/twins/smoke_emitter_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05CEE6, 100) { smoke_emitter_cases::emitter(c, rng); }
