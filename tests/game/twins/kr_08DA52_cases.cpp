// Beats: both pairs at every index, counts at 0, 1 and any, over any
// beat table (a zero beat wraps its count at once).
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08DA52, 250) {
  static constexpr uint8_t COUNTS[] = {0, 0, 0, 1, 2, 0x80, 0xFF};
  uint32_t a4 = arm_enemy::record(c, rng);
  for (uint32_t pair : {AE_BEAT_A, AE_BEAT_B}) {
    c.ram8(a4 + pair, uint8_t(rng.below(7)));
    c.ram8(a4 + pair + 1, rng.one_in(3) ? uint8_t(rng.next()) : rng.pick(COUNTS));
  }
  for (uint32_t i = 0; i < 7; i++)
    c.rom8(AE_BEAT_TIMES + i, rng.one_in(4) ? uint8_t(rng.next()) : uint8_t(rng.below(4)));
  if (rng.one_in(2)) c.d[0] = rng.next();
}
