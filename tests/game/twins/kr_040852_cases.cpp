// Bank and climb: x velocities across the bank frames' edges (-1, 0..127,
// 128..255, 384..511, 512 and more, and beyond the word), with and without
// the alternative sprites.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040852, 300) {
  uint32_t a4 = gunflyer_cases::record(c, rng);
  static constexpr int32_t XS[] = {-1, 0, 127, 128, 255, 256, 383, 384, 511, 512, -128, -129, 0x800000, -0x800000};
  c.ram32(a4 + OBJ_VEL_X, uint32_t(rng.one_in(2) ? rng.pick(XS) : rng.range(-0x1000, 0x1000)));
  c.ram32(a4 + OBJ_VEL_Y, gunflyer_cases::velocity(rng));
  c.ram32(a4 + SF_SPEED, gunflyer_cases::velocity(rng));
  c.ram8(a4 + SF_ALT_SPRITES, rng.one_in(3) ? uint8_t(rng.range(1, 255)) : 0);
  c.ram32(a4 + OBJ_POS_X, rng.next());
  c.ram32(a4 + OBJ_POS_Y, rng.next());
}
