// Steering by the speed in d2.w along the direction byte in d6: both still,
// slow or at the edges of their words, over a sine table that now and then
// holds any words.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F2B2, 256) {
  gunflyer_cases::record(c, rng);
  gunflyer_cases::motion(c, rng);
  c.d[2] = gunflyer_cases::velocity(rng);
}
