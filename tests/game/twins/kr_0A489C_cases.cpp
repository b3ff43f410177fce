// Letter task start: its first frame, handed on by the wait.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A489C, 200) { ranking::step(c, rng, text::cell(rng, 2, 2)); }
