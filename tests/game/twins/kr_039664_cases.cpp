// Pool clear: over random pools, toggles and neighbours, which must stay.
#include "tests/game/twins/twin.h"

TWIN_CASES(039664, 32) { c.sr = uint16_t(0x2700 | rng.below(32)); }
