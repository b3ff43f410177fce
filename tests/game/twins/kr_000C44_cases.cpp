// Second frame service: the line refresh's cases, the frame flag of any
// value, and the sound start-up step's cases after them.
#include "tests/game/twins/sound.h"
#include "tests/game/twins/video_regs.h"

TWIN_CASES(000C44, 300) {
  video::line_ram_case(c, rng);
  sound::startup(c, rng);
}
