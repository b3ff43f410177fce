// Line frame: phases all round the wave (63 wraps to the wave's first
// byte on line 1), buffers anywhere in their windows.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014868, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::STREAMER_COPY});
  program_cases::line_tables(c, rng);
  program_cases::layer_3_block(c, rng, s, false);
}
