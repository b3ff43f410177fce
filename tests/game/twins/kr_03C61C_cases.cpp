// Taking a bullet entry: pools from empty to full searched either way, shots
// cancelled, the highest y, wrapping row indices.
#include "tests/game/twins/firing_cases.h"

TWIN_CASES(03C61C, 300) { firing_cases::take(c, rng); }
