// Type-15 debris piece: the last 48 enemy records full, empty or mixed,
// any d4 and d7 bits, the parent's motion and attribute byte of any kind.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B0A4, 300) { effects::debris(c, rng, 15); }
