// Its frame: the across update and s x 256 / 10 along, s of both signs
// (256 and -256 among them).
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014630, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::STREAMER_COPY});
}
