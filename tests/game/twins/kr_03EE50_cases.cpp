// Turning away: the heading on, near or far from the course, the turret on,
// near or far from the heading, so that the turret comes to point along it
// in some frames.
#include "tests/game/twins/gunflyer_states_cases.h"

TWIN_CASES(03EE50, 300) {
  uint32_t at = gunflyer_states::over_plane(c, rng);
  gunflyer_states::running(c, rng, at, GF_TURN_AWAY);
  uint8_t course = uint8_t(rng.next());
  uint16_t heading = gunflyer_cases::angle_near(rng, course);
  c.ram8(at + GF_COURSE, course);
  c.ram16(at + GF_HEADING, heading);
  c.ram16(at + GF_GUN_ANGLE, gunflyer_cases::angle_near(rng, uint8_t(heading >> 8)));
  c.ram32(at + GF_SPEED, gunflyer_states::speed(rng));
}
