// Levels: each side at every level (5 gone, 6 and -1 past the ends) with
// its timer on both sides of bit 7, asked for or not.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08DAAC, 250) {
  static constexpr uint8_t LEVELS[] = {0, 1, 2, 3, 4, 5, 0, 4, 5, 6, 0xFF};
  static constexpr uint8_t TIMERS[] = {0x80, 0xFF, 0x00, 0x01, 0x02, 0x7F, 0xFE};
  static constexpr uint8_t REQUESTS[] = {0, 0, 1, 0x80, 0xFF};
  uint32_t a4 = arm_enemy::record(c, rng);
  c.ram8(a4 + AE_SIDE_REQ, rng.pick(REQUESTS));
  c.ram8(a4 + AE_SIDE_REQ + 1, rng.pick(REQUESTS));
  for (uint32_t side : {AE_LEFT_LEVEL, AE_RIGHT_LEVEL}) {
    c.ram8(a4 + side, rng.pick(LEVELS));
    c.ram8(a4 + side + 1, rng.one_in(3) ? uint8_t(rng.next()) : rng.pick(TIMERS));
  }
}
