// Layer program at depth 0x20000: its first band of clears and kind-0
// blocks, due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014038, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0103);
  band_cases::layout(c, rng, s, band_cases::STREAMER_COPY, 0x014070);
}
