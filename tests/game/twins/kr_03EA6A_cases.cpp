// After the escape: courses downward (levelling out from above and below
// 0x4000, the depth speed at and beside its limits) or not, drawn in the
// air near the screen's middle and freed outside the lock tail's box.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03EA6A, 300) {
  static constexpr uint32_t DEPTHS[] = {0x3FFF, 0x4000, 0x4001, 0, 0x3FC0};
  uint32_t z = rng.one_in(2) ? rng.pick(DEPTHS) : uint32_t(rng.range(0, 0x30000));
  gunflyer_cases::flyer(c, rng, z, true, false, false);
  uint32_t a4 = c.a[4];
  static constexpr int32_t SPEEDS[] = {511, 512, 513, 0, 1, -1, 448};
  c.ram32(a4 + GF_VEL_Z, uint32_t(rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(-0x200, 0x300)));
  static constexpr uint8_t COURSES[] = {0xC0, 0x40, 0x80, 0x7F};
  c.ram8(a4 + GF_COURSE, rng.one_in(2) ? rng.pick(COURSES) : uint8_t(rng.next()));
  if (rng.one_in(3)) c.ram8(a4 + GF_LOCKED, 0xFF);
}
