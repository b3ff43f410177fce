// After the spinner's end: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041AB6, 300) {
  spinner_cases::spinner(c, rng);
  emitter_cases::list(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
}
