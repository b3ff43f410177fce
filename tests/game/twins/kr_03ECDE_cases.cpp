// The nearer chase: the flyer 0x4800 beyond its target in y, one more or
// one less, above it, or itself above the screen's middle (negative y);
// courses of the worked reversals and any.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03ECDE, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_CHASE_NEAR);
  uint32_t target = rng.one_in(2) ? PLAYER_1 : PLAYER_2;
  c.ram32(at + GF_TARGET, target);
  int32_t y = rng.one_in(6) ? -rng.range(1, 0x8000) : rng.range(0, 0x10000);
  static constexpr int32_t GAPS[] = {0x4800, 0, -0x100};
  c.ram32(at + GF_POS_Y, uint32_t(y));
  c.ram32(target + PLAYER_POS_Y, uint32_t(y - gunflyer_states::near(rng, GAPS, -0x8000, 0xA000)));
  static constexpr uint8_t COURSES[] = {0x40, 0xC0, 0x00, 0x80, 0x3F, 0x41, 0xBF, 0xC1};
  c.ram8(at + GF_COURSE, rng.one_in(2) ? rng.pick(COURSES) : uint8_t(rng.next()));
  c.ram32(at + GF_VEL_Y, uint32_t(rng.range(-0x400, 0x400)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
