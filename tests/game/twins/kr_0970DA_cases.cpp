// Closing: every step of the run from 0x3F00, openings at 0, 1, negative
// and about the step that goes below 0, any speed and deceleration.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(0970DA, 200) {
  uint32_t a4 = hinge_cases::record(c, rng);
  hinge_cases::movement(c, rng, a4, false);
}
