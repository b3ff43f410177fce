// The spinner's aim: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041B78, 300) {
  spinner_cases::spinner(c, rng);
}
