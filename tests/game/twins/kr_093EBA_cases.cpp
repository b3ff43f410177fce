// Target swap: either player's record, neither (0 or any long), with and
// without anyone targetable (only the low two bits count).
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(093EBA, 100) {
  static constexpr uint8_t BITS[] = {0, 1, 2, 3, 4, 0xFC, 0xFD};
  const uint32_t TARGETS[] = {PLAYER_1, PLAYER_2, 0, rng.next()};
  uint32_t a4 = arm_parts::record(c, rng).a4;
  c.ram32(a4 + 140, rng.pick(TARGETS));
  c.ram8(PLAYERS_TARGETABLE, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(BITS));
}
