// Flat effect step: the script's next byte a frame at the edges, any
// frame or the end, list E full or not, any motion.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B418, 300) { effects::flat_step(c, rng); }
