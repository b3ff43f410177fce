// Layer program at depth 0x8000: set up on any record and playfield, its
// first band a lone clear, due or not as the first update leaves it.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(013E24, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0203);
  band_cases::layout(c, rng, s, {true, true}, 0x013E5C);
}
