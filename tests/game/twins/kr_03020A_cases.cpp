// The release: the button let go or not (d6.b), locking allowed or not, bit
// 5 of d7.b set or clear, with locks made (a free shot when none were).
#include "tests/game/twins/lasers_cases.h"

TWIN_CASES(03020A, 300) {
  uint32_t player = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  lasers_cases::free_shot(c, rng, player);
  c.d[6] = rng.next() & (rng.one_in(4) ? 0xFFFFFF00 : 0xFFFFFFFF);
  c.d[7] = rng.next() & (rng.one_in(2) ? ~0x20u : 0xFFFFFFFF);
  c.ram8(player + NO_LOCK, uint8_t(rng.one_in(4) ? rng.next() : 0));
  c.ram8(player + FIRE_FLAG, uint8_t(rng.next()));
  static constexpr uint16_t LOCKS[] = {0, 0, 1, 3, 8};
  c.ram16(player + LOCK_COUNT, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(LOCKS));
  c.ram16(player + LAST_LOCK_COUNT, uint16_t(rng.next()));
  c.ram16(RANDOM_WORD, uint16_t(rng.next()));
}
