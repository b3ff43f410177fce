// Layer program at depth 0x10000 on playfield 3's reset: its first band of
// every command and even writer kinds.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(019106, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0102);
  band_cases::layout(c, rng, s, band_cases::EVEN_KINDS, 0x019148);
}
