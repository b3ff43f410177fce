// Tile probe of playfield 1: see probe::probe_case.
#include "tests/game/twins/probe.h"

TWIN_CASES(025A82, 300) { probe::probe_case(c, rng, 1); }
