// Playfield reset: the shadows and the record's fields hold whatever the
// random work RAM gives them before it.
#include "tests/game/twins/twin.h"

TWIN_CASES(01306C, 8) {}
