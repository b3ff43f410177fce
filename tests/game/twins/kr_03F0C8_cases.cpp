// The cruise in the depth band: depths at and either side of 0x7000,
// depth velocities at and either side of 0 and 512, and any.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03F0C8, 300) {
  uint32_t at = gunflyer_states::in_air(c, rng, true);
  gunflyer_states::running(c, rng, at, GF_DEPTH_BAND);
  static constexpr int32_t DEPTHS[] = {0x6FFF, 0x7000};
  c.ram32(at + GF_POS_Z, uint32_t(gunflyer_states::near(rng, DEPTHS, -0x100, 0x10000)));
  c.ram32(at + GF_VEL_Z, gunflyer_states::depth_velocity(rng));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
