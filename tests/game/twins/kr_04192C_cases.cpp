// The spinner's body: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(04192C, 300) {
  spinner_cases::body(c, rng);
  spinner_cases::sounds(c, rng, {SP_SOUND_BLAST});
}
