// The spinner's start: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041402, 300) {
  spinner_cases::spawn(c, rng);
}
