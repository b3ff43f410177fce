// The converter of 1 colour word, on the cases all the converters share.
#include "tests/game/twins/palette.h"

TWIN_CASES(00313C, 200) { palette::converter_case(c, rng, 1); }
