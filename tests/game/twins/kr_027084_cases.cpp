// Death waits while the destruction script still runs: script pointers
// from 0 to the highest positive long.
#include "tests/game/twins/ship.h"

TWIN_CASES(027084, 150) {
  static constexpr uint32_t SCRIPTS[] = {0, 1, 0x0C1000, 0x7FFFFFFF};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
  c.ram32(a4 + PL_WRECK_SCRIPT, rng.one_in(2) ? rng.pick(SCRIPTS) : rng.next() & 0x7FFFFFFF);
}
