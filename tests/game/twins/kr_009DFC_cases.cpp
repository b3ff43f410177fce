// Raster table reset: it reads nothing, so a few cases over random tables
// and registers.
#include "tests/game/twins/lines.h"

TWIN_CASES(009DFC, 16) { c.sr = uint16_t(0x2700 | rng.below(32)); }
