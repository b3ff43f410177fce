// Zoom from a depth: depth words giving w = 0, 1, 2 (the quotient does not
// fit), 3, about 320 (f about 0), 0x14000 and above, negative, or any.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(079CCC, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y, OBJ_POS_Z}) c.ram32(r + off, rng.next());
  c.a[1] = ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  static constexpr int16_t W[] = {0, 1, 2, 3, 4, -1, -2, -3, 319, 320, 321, 322, 0x7FFF, -0x8000, 256, 255};
  const int16_t w = rng.one_in(2) ? rng.pick(W) : int16_t(rng.next());
  c.ram16(c.a[1] + 17, uint16_t(w - 256));
}
