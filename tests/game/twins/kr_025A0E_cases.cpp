// Tile probe of playfield 0: see probe::probe_case.
#include "tests/game/twins/probe.h"

TWIN_CASES(025A0E, 300) { probe::probe_case(c, rng, 0); }
