// The homing flyer's brake: its timer running, at 0 (the charge starts at
// once with the muzzle flash) or at its edges, at every difficulty.
#include "tests/game/twins/flyer_cases.h"

TWIN_CASES(04A66C, 300) {
  flyer_cases::homing(c, rng);
  flyer_cases::charge(c, rng);
}
