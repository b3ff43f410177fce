// The second marker, texts of any length.
#include "tests/game/twins/cursor_marker.h"

TWIN_CASES(006EEC, 256) { text::cursor_marker(c, rng, 0x006F04, 40); }
