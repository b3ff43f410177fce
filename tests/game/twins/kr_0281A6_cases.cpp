// Player 1's ordinary item: at full power (shot level word 0x500) the chain
// bonus, else 1000 points, also for the words next to it (0x501, 0x400).
#include "tests/game/twins/awards_cases.h"

TWIN_CASES(0281A6, 300) {
  awards_cases::award(c, rng, PLAYER_1 + ITEM_CHAIN);
  static constexpr uint16_t LEVELS[] = {0x0501, 0x0400, 0x0000, 0x05FF, 0x0600, 0x0100};
  c.ram16(PLAYER_1 + SHOT_LEVEL, rng.one_in(2) ? FULL_SHOT_LEVEL : rng.pick(LEVELS));
}
