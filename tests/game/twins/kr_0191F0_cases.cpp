// Layer program without depth on playfield 0's reset: its first band of
// clears alone, due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(0191F0, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0101);
  band_cases::layout(c, rng, s, {true, false, false, false, 0}, 0x019224);
}
