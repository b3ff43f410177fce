// Layer control words of any value before the call, all set or all clear.
#include "tests/game/twins/stage.h"

TWIN_CASES(013434, 100) { stage::control_words(c, rng); }
