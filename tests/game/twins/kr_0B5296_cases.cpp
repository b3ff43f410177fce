// Message 0xC0: any t, the ring empty, full or nearly full.
#include "tests/game/twins/serial.h"

TWIN_CASES(0B5296, 200) { serial::message(c, rng, 0); }
