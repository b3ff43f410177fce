// The hatch's twin shot: fired or already done, anywhere on the plane, at
// every difficulty's speed word, with nobody in play (a shot that spawns
// is the interpreter's).
#include "tests/game/twins/hatch_cases.h"

TWIN_CASES(04D7C0, 200) {
  const uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  c.a[4] = at;
  c.ram16(at + HT_SHOT_DONE, rng.one_in(4) ? uint16_t(rng.next() | 1) : 0);
  c.ram32(at + HT_POS_X, uint32_t(rng.range(-0x400000, 0x400000)));
  c.ram32(at + HT_POS_Y, uint32_t(rng.range(-0x400000, 0x400000)));
  const uint16_t level = uint16_t(rng.below(16));
  c.ram16(HT_DIFFICULTY, level);
  c.rom16(HT_SHOT_SPEEDS + 2 * level, uint16_t(rng.next()));
  c.ram8(PLAYERS_IN_PLAY, uint8_t(rng.below(64) << 2));
}
