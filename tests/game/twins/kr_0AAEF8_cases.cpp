// The last colour state: only the state routine changes.
#include "tests/game/twins/star_field.h"

TWIN_CASES(0AAEF8, 20) { star_field::record(c, rng); }
