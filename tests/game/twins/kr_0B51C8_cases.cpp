// Message 0xA8: any t, numbers of each length and sign, the ring empty,
// full or nearly full (the tail dropped).
#include "tests/game/twins/serial.h"

TWIN_CASES(0B51C8, 300) { serial::message(c, rng, 0); }
