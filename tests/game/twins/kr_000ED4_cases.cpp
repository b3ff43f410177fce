// Line RAM refresh: disabled, or flipped or not; the fade word held,
// forced or plain; per flag group its flags unchanged, changed or with a
// bit above the fourth (the high bit among them), the fill double-buffered
// or not; either raster table switch or both.
#include "tests/game/twins/video_regs.h"

TWIN_CASES(000ED4, 300) { video::line_ram_case(c, rng); }
