// Tile probe of playfield 3: see probe::probe_case.
#include "tests/game/twins/probe.h"

TWIN_CASES(025B6A, 300) { probe::probe_case(c, rng, 3); }
