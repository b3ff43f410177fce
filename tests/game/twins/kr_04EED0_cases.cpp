// The carrier's child launch: the countdown running or at 0, the last
// direction around the random ones (every try rejected now and then, a
// difference of 128), any random state and record word, the pool's tail
// from empty to full.
#include "tests/game/twins/carrier_enemy_cases.h"

TWIN_CASES(04EED0, 300) {
  uint32_t at = ENEMY_FIRST + ENEMY_SIZE * rng.below(4);
  c.a[4] = at;
  pools::allocation(c, rng, pools::ENEMY_TAIL, CE_CHILD_TYPE);
  static constexpr uint8_t COUNTDOWNS[] = {0, 0, 0, 1, 2, 0xFF, 0x80};
  c.ram8(at + CE_COUNTDOWN, rng.pick(COUNTDOWNS));
  c.ram8(at + CE_INTERVAL, uint8_t(rng.next()));
  uint32_t random = rng.next();
  c.ram32(CE_RNG, random);
  uint16_t word2 = uint16_t(rng.next());
  c.ram16(at + 2, word2);
  uint8_t last = uint8_t(rng.next());
  switch (rng.below(4)) {
    case 0: {
      // The first try's direction, give or take 20 or 21 or 128.
      uint32_t d1 = (c.d[1] & 0xFFFF0000) | (random >> 16);
      d1 = (d1 >> 3) | (d1 << 29);
      uint8_t first = uint8_t((d1 + word2) & 0x7F);
      static constexpr int OFFSETS[] = {0, 20, -20, 21, -21, 128, 19};
      last = uint8_t(first + rng.pick(OFFSETS));
      break;
    }
    case 1: last = 192; break;
    case 2: {
      // Every try the same direction as the last one: the fourth is taken.
      uint32_t same = rng.one_in(2) ? 0 : 0xFFFFFFFF;
      c.ram32(CE_RNG, same);
      c.d[1] = same;
      last = uint8_t((same + word2) & 0x7F) ^ uint8_t(rng.below(2) * rng.below(8));
      break;
    }
    default: break;
  }
  c.ram8(at + CE_LAST_DIRECTION, last);
  c.ram32(at + CE_POS_X, rng.next());
  c.ram32(at + CE_POS_Y, rng.next());
  c.ram32(at + CE_POS_Z, rng.next());
  c.sr = uint16_t(0x2700 | rng.below(32));
}
