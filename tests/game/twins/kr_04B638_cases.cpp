// Polar to vector: every angle byte under random upper bits, speeds at the
// word's edges and the worked angle 0 at speed 256, over a sine table that
// now and then holds words of any size.
#include "tests/game/twins/trig.h"

TWIN_CASES(04B638, 300) { trig::polar_case(c, rng); }
