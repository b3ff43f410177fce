// The screen's text areas cleared, over text RAM of any content.
#include "tests/game/twins/text.h"

TWIN_CASES(0A6266, 20) { text::random_text_ram(c, rng); }
