// Fountain set-up: either path table, count bytes below, at and beyond the
// cap.
#include "tests/game/twins/fragments_cases.h"

TWIN_CASES(03C02A, 100) { fragment_cases::fountain_start(c, rng); }
