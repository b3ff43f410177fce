// Tile probe of playfield 2: see probe::probe_case.
#include "tests/game/twins/probe.h"

TWIN_CASES(025AF6, 300) { probe::probe_case(c, rng, 2); }
