// The flight off: the heading on, near or far from the course.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EE8E, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_FLY_OFF);
  uint8_t course = uint8_t(rng.next());
  c.ram8(at + GF_COURSE, course);
  c.ram16(at + GF_HEADING, gunflyer_states::angle_near(rng, course, 4));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
