// The flyer's velocity and speed still, slow or at the edges of their
// words, along any heading of a sine table that now and then holds any
// words.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F262, 256) {
  gunflyer_cases::record(c, rng);
  gunflyer_cases::motion(c, rng);
}
