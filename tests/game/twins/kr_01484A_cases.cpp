// Line program set-up: layer 3's layout before the awaited block or at it
// (the fading state then starts at once with its count at 511).
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(01484A, 300) {
  program_cases::Space s;
  program_cases::init(c, rng, 0x0101);
  program_cases::line_tables(c, rng);
  palette::queue_for_blocks(c, rng);
  program_cases::layer_3_block(c, rng, s, rng.one_in(3));
}
