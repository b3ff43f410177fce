// The reversal: y velocities either side of 0, the speed growing by half.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03ED48, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_REVERSE);
  static constexpr int32_t STILL[] = {0};
  c.ram32(at + GF_VEL_Y, uint32_t(gunflyer_states::near(rng, STILL, -0x800, 0x800)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
