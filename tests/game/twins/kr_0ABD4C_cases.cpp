// Title text area clear, over text RAM of any content.
#include "tests/game/twins/text.h"

TWIN_CASES(0ABD4C, 20) { text::random_text_ram(c, rng); }
