// The converter of 4 colour words, on the cases all the converters share.
#include "tests/game/twins/palette.h"

TWIN_CASES(0030D0, 200) { palette::converter_case(c, rng, 4); }
