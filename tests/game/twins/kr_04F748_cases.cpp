// The player nearer in x: nobody, either or both in play, the players on
// both sides of the object, at the same distance or the same place.
#include "tests/game/twins/carrier_enemy_cases.h"

TWIN_CASES(04F748, 300) {
  uint32_t at = carrier_enemy_cases::record(c, rng);
  int32_t x = rng.range(-0x400000, 0x400000);
  c.ram32(at + CE_POS_X, uint32_t(x));
  carrier_enemy_cases::in_play(c, rng);
  carrier_enemy_cases::players_x(c, rng, x);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
