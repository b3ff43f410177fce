// Player contact: see probe::contact_case.
#include "tests/game/twins/probe.h"

TWIN_CASES(025930, 300) { probe::contact_case(c, rng); }
