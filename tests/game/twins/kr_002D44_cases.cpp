// Queued darken, of any count and step: see palette::producer_case.
#include "tests/game/twins/palette.h"

TWIN_CASES(002D44, 256) { palette::producer_case(c, rng, false); }
