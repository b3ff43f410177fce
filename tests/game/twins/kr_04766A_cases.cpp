// The left arm's end: the arm beside the body, or let go and moving by its
// velocity as it is.
#include "tests/game/twins/arms_cases.h"

TWIN_CASES(04766A, 300) {
  uint32_t at = arms_cases::arm(c, rng, ARM_LEFT, -1, true, true);
  if (rng.one_in(3)) c.ram8(at + ARM_RELEASED, uint8_t(rng.one_in(2) ? 255 : 1 + rng.below(255)));
}
