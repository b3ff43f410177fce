// Along-scroll frame on playfield 2: s of both signs, bands of every
// command and even kinds, the layout reaching its end or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(019A9E, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::EVEN_KINDS, 0, nullptr, true, 0x019BA4});
  program_cases::task_room(c, rng);
}
