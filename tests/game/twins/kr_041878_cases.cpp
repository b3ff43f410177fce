// The spinner's puffs: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(041878, 300) {
  spinner_cases::spinner(c, rng);
}
