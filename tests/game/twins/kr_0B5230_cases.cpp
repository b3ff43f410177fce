// Message 0xB8: any t and raw bytes, numbers of each length and sign, the
// ring empty, full or nearly full (the middle or tail dropped).
#include "tests/game/twins/serial.h"

TWIN_CASES(0B5230, 300) { serial::message(c, rng, 4); }
