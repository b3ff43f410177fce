// The first marker: its text is at most three bytes, the next routine
// follows it.
#include "tests/game/twins/cursor_marker.h"

TWIN_CASES(006ED0, 256) { text::cursor_marker(c, rng, 0x006EE8, 3); }
