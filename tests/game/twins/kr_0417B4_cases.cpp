// The spinner's aim before the dash: see spinner_cases.h.
#include "tests/game/twins/spinner_cases.h"

TWIN_CASES(0417B4, 300) {
  spinner_cases::body(c, rng);
  spinner_cases::sounds(c, rng, {SP_SOUND_BLAST});
  spinner_cases::dash_unheard(c, rng);
}
