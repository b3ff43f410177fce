// The aim over the dive's first frame: the target left or right of the
// fighter, near or far, the volley held; on the screen or leaving it.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040352, 300) {
  bool central = rng.one_in(2);
  fighter_cases::fighter(c, rng, 0, central);
  fighter_cases::volley_held(c, rng);
}
