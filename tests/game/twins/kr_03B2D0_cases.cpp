// Flat effect start: the object anywhere, list E full or not, the script's
// its first byte a frame (an end there is left to the interpreter).
#include "tests/game/twins/effects.h"

TWIN_CASES(03B2D0, 256) { effects::flat_start(c, rng, 0x3BA3C, false); }
