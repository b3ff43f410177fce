// Pose counter: the timer at 0, 1 and any, every pose with and without
// the request.
#include "tests/game/twins/arm_enemy_cases.h"

TWIN_CASES(08D78A, 150) {
  static constexpr uint16_t TIMERS[] = {0, 0, 0, 1, 7, 0x8000, 0xFFFF};
  static constexpr uint16_t REQUESTS[] = {0, 0, 1, 0x8000, 0x0100};
  uint32_t a4 = arm_enemy::record(c, rng);
  c.ram16(a4 + AE_POSE_TIMER, arm_enemy::word_or(rng, TIMERS));
  c.ram16(a4 + AE_POSE, uint16_t(rng.below(3)));
  c.ram16(a4 + AE_POSE_REQ, rng.pick(REQUESTS));
}
