// Level clears of either record from any levels and flag.
#include "tests/game/twins/ship.h"

TWIN_CASES(02691A, 60) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram8(a4 + PL_LEVEL_RESET, uint8_t(rng.next()));
  c.ram16(a4 + PL_SHOT_LEVEL, uint16_t(rng.next()));
  c.ram16(a4 + PL_LASER_LEVEL, uint16_t(rng.next()));
}
