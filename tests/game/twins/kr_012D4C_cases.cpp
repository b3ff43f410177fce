// Zoomed scroll update: depth divisors of at least 1, so that 0x10000 - Z
// is never 0 where it divides; zoom bytes of 0 (whole pixels), 128 (half
// pixels) and any other, with terms of both signs.
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(012D4C, 300) { layer_cases::update(c, rng, 1); }
