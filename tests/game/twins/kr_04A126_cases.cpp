// The path flyer's taxi: its heading at the spawn's (the wait follows) or
// turning toward it, the roll easing to its slow speed; the stop state
// behind it is reached through the approach's cases.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A126, 300) { flyer_cases::rolling(c, rng); }
