// The spinner's trail cleared: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041A3E, 300) {
  spinner_cases::spinner(c, rng);
}
