// Its frame: records of any playfield, bands of clears and kind-0 blocks,
// due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014056, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::STREAMER_COPY});
}
