// The converter of 14 colour words, on the cases all the converters share.
#include "tests/game/twins/palette.h"

TWIN_CASES(002F68, 200) { palette::converter_case(c, rng, 14); }
