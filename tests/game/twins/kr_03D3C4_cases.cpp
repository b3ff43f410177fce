// Marker start: either sprite set, any priority, zoom and angle bytes
// (their rounding to 32 steps at the wrap), then its first frame flat or
// in depth.
#include "tests/game/twins/effects.h"

TWIN_CASES(03D3C4, 300) { effects::marker(c, rng); }
