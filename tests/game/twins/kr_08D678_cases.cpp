// Drain timer: every pairing of players in the game with the players in
// play (only the low two bits count), timers at the wrap.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D678, 200) {
  static constexpr uint16_t TIMERS[] = {0, 1000, 1800, 3600, 0x8000, 0xFFFF};
  uint32_t a4 = arm_enemy::record(c, rng);
  uint32_t ins = rng.below(4);
  c.ram8(PLAYER1_IN_GAME, (ins & 1) ? uint8_t(rng.one_in(3) ? 0x80 : rng.range(1, 255)) : 0);
  c.ram8(PLAYER2_IN_GAME, (ins & 2) ? uint8_t(rng.one_in(3) ? 0x01 : rng.range(1, 255)) : 0);
  c.ram8(PLAYER1_IN_GAME + 1, uint8_t(rng.next()));
  c.ram8(PLAYER2_IN_GAME + 1, uint8_t(rng.next()));
  c.ram8(PLAYERS_IN_PLAY, uint8_t((rng.next() & 0xFC) | rng.below(4)));
  c.ram16(a4 + AE_DRAIN, arm_enemy::word_or(rng, TIMERS));
}
