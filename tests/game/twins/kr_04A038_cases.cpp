// The path flyer's approach: every pair of stop flags (the second one
// counting or not), the flyer at and beside the marks' edges, rolling on,
// turning to the taxi, watching a mark or stopping; a taxi that finds its
// heading and a wait that lifts off in the same frame now and then.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A038, 300) { flyer_cases::rolling(c, rng); }
