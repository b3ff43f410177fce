// The flight off: the heading on, near or far from the course.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EE8E, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_FLY_OFF);
  gunflyer_cases::on_course(c, rng);
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
