// The take-off course: every variant and offset, wrapping modulo 8, then
// the turn toward the course, reached in this frame or not.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03F056, 300) {
  uint32_t at = gunflyer_states::in_air(c, rng, true);
  gunflyer_states::running(c, rng, at, GF_TAKE_OFF);
  uint8_t course = gunflyer_states::variant(c, rng, at, GF_TAKE_OFF_COURSES);
  c.ram16(at + GF_HEADING, gunflyer_cases::angle_near(rng, course));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
