// Companion draw: every pitch row and course, the record's modes and
// frames, radii of 0 and more.
#include "tests/game/twins/pitch_flyer_cases.h"

TWIN_CASES(05B1AA, 300) {
  using namespace pitch_flyer_cases;
  flyer(c, rng, depth(rng, 0x100), 0x7FFF);
}
