// Wave layer program: a free task slot, its first band of every command
// and even writer kinds, the wave lines from phases 0.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(018ECE, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0102);
  band_cases::layout(c, rng, s, band_cases::EVEN_KINDS, 0x019094, 0x019104);
  program_cases::task_room(c, rng, 2);
  program_cases::wave_lines(c, rng);
}
