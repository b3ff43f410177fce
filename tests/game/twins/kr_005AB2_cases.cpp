// Fade the requested piece: none requested, each piece with its channel
// started or not, numbers past the pieces, the packet across the wrap.
#include "tests/game/twins/music.h"

TWIN_CASES(005AB2, 300) { music::fade(c, rng); }
