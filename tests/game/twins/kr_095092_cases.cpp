// Count: every mix of free, launched and gone slots.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(095092, 100) {
  uint32_t a4 = elements_cases::record(c, rng);
  reach_cases::slots(c, rng, a4);
}
