// Fly-in state 1 on frames where vz stays at 0 or above after the step
// (28 exactly now and then), either player, positions and velocities of
// both signs.
#include "tests/game/twins/ship.h"

TWIN_CASES(026DB2, 250) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
  c.ram32(a4 + PLAYER_POS_X, rng.next());
  c.ram32(a4 + PLAYER_POS_Y, uint32_t(rng.range(-0x10000, 0x10000)));
  c.ram32(a4 + PL_POS_Z, uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(a4 + PL_VEL_X, uint32_t(rng.range(-2000, 2000)));
  c.ram32(a4 + PL_VEL_Y, uint32_t(rng.range(-2000, 2000)));
  c.ram32(a4 + PL_VEL_Z, uint32_t(rng.one_in(5) ? 28 : rng.range(28, 1100)));
}
