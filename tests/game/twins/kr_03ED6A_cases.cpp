// The climb back down the screen: y velocities at, below and above 384.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03ED6A, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_CLIMB);
  static constexpr int32_t EDGES[] = {384, 0};
  c.ram32(at + GF_VEL_Y, uint32_t(gunflyer_states::near(rng, EDGES, -0x800, 0x800)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
