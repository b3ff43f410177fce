// Sound start-up step: not running, the first frame (ring cleared), frame
// 181 (levels of the examples, the start-up sounds played, muted or out of
// range, across the ring's wrap), the last frames, any frame between.
#include "tests/game/twins/sound.h"

TWIN_CASES(00142C, 300) { sound::startup(c, rng); }
