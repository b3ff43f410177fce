// Extend checks that do not fire: scores below the threshold, at or above
// it outside play, and the threshold -1 that no score reaches.
#include "tests/game/twins/ship.h"

TWIN_CASES(0272C6, 200) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
}
