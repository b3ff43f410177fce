// Polar to vector at 256 times the precision: the polar routine's cases,
// where d2 and d3 keep their upper bits.
#include "tests/game/twins/trig.h"

TWIN_CASES(04B65C, 300) { trig::polar_case(c, rng); }
