// The converter of 2 colour words, on the cases all the converters share.
#include "tests/game/twins/palette.h"

TWIN_CASES(003118, 200) { palette::converter_case(c, rng, 2); }
