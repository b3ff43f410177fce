// A puff placed behind the spinner: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041AE0, 300) {
  spinner_cases::spinner(c, rng);
  c.a[2] = spinner_cases::SPINNER + SP_TRAIL + PUFF_BYTES * rng.below(SP_PUFFS);
}
