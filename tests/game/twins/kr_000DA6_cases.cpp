// Video registers: flipped or not, scroll longs at the shift and sign
// edges, any base words and display offsets.
#include "tests/game/twins/video_regs.h"

TWIN_CASES(000DA6, 300) { video::registers_case(c, rng); }
