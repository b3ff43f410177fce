// The converter of 6 colour words, on the cases all the converters share.
#include "tests/game/twins/palette.h"

TWIN_CASES(003088, 200) { palette::converter_case(c, rng, 6); }
