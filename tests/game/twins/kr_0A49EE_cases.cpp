// Cursor frame: any attribute and cell, handed on by the wait.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A49EE, 200) { ranking::step(c, rng, text::cell(rng, 2, 2)); }
