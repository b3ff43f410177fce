// Opening: every step of the run from 0 (the 47th reaches 63, the 48th
// holds it), openings at and about 63, any speed and deceleration.
#include "tests/game/twins/hinge_cases.h"

TWIN_CASES(097088, 200) {
  uint32_t a4 = hinge_cases::record(c, rng);
  hinge_cases::movement(c, rng, a4, true);
}
