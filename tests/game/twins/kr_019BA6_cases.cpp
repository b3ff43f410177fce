// Along-scroll program on playfield 0's reset: its first band of every
// command and even kinds, due or not, reaching the layout's end now and
// then.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(019BA6, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0205);
  band_cases::layout(c, rng, s, band_cases::EVEN_KINDS, 0x019BD2, 0x019A74);
  program_cases::task_room(c, rng);
}
