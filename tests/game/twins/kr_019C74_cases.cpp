// Along-scroll program on playfield 2's reset: its first band of every
// command and even kinds, due or not, reaching the layout's end now and
// then.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(019C74, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0104);
  band_cases::layout(c, rng, s, band_cases::EVEN_KINDS, 0x019CA0, 0x019BA4);
  program_cases::task_room(c, rng);
}
