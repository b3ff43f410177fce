// Shots fired for either record at shot levels 0..5 and above: see
// shots::firing.
#include "tests/game/twins/shots_cases.h"

TWIN_CASES(026BD6, 250) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  uint8_t level = uint8_t(rng.one_in(4) ? rng.next() : rng.below(7));
  c.ram8(a4 + PL_SHOT_LEVEL, level);
  c.ram32(a4 + PLAYER_POS_X, rng.next());
  c.ram32(a4 + PLAYER_POS_Y, rng.next());
  c.ram16(a4 + PL_MUZZLE_FLASH, uint16_t(rng.next()));
  shots::firing(c, rng, second, level);
}
