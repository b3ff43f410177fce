// Depth effect start with plain motion: zoom words 0, 0x0100 and any, the
// object at any depth but where the zoomed divisor is 0, the list full or
// not, the script's first byte a frame or the end.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B62C, 256) { effects::depth_start(c, rng, 0x3BA15); }
