// The firing run: its clock at every frame from 0 to 33 and beyond, both
// fire masks, the gun's animation at and before its wrap.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E8D2, 300) {
  gunflyer_cases::plane_flyer(c, rng, false);
  uint32_t a4 = c.a[4];
  c.ram8(a4 + GF_FIRE_CLOCK, rng.one_in(4) ? uint8_t(rng.next()) : 0);
  static constexpr uint8_t RUN[] = {31, 32, 33, 0, 7, 15, 0xFF};
  c.ram8(a4 + GF_FIRE_CLOCK + 1, rng.one_in(2) ? rng.pick(RUN) : uint8_t(rng.below(34)));
  c.ram16(a4 + GF_GUN_FRAME, uint16_t(rng.one_in(3) ? 11 : rng.below(12)));
}
