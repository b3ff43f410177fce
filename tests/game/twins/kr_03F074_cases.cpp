// Turning to the course: depths at, below and above 0x6000, the heading
// reaching the course in this frame or not, the cruise in the depth band
// following when it does.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03F074, 300) {
  uint32_t at = gunflyer_states::in_air(c, rng, true);
  gunflyer_states::running(c, rng, at, GF_TURN_TO_COURSE);
  static constexpr int32_t DEPTHS[] = {0x6000, 0x7000, 0};
  c.ram32(at + GF_POS_Z, uint32_t(gunflyer_states::near(rng, DEPTHS, -0x100, 0x10000)));
  c.ram32(at + GF_VEL_Z, gunflyer_states::depth_velocity(rng));
  gunflyer_cases::on_course(c, rng);
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
