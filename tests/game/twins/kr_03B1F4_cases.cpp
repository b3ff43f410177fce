// Flat effect start: the object anywhere, list E full or not, the script's
// its first byte the end now and then, which frees the record.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B1F4, 256) { effects::flat_start(c, rng, 0x3BA83, true); }
