// Logo offsets: depth bytes at their ends, odd and even, plain and flipped.
#include "tests/game/twins/title.h"

TWIN_CASES(0ABAF4, 200) { title::offsets_case(c, rng); }
