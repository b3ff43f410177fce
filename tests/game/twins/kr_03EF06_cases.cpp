// The flyer's velocity still, slow or at the edges of its long, in a
// case that also sets the speed and heading the glide ignores.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03EF06, 256) {
  gunflyer_cases::record(c, rng);
  gunflyer_cases::motion(c, rng);
}
