// The dive: the timer at its end (1 and below) and on the pose steps
// (multiples of 4), the pose below, at and above 4, the volley held; on
// the screen or leaving it.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040388, 300) {
  bool central = rng.one_in(2);
  fighter_cases::fighter(c, rng, 0, central);
  uint32_t a4 = c.a[4];
  static constexpr int16_t TIMERS[] = {1, 0, 2, 5, 9, 13, 14, -1, 0x7FFF};
  c.ram16(a4 + SF_TIMER, uint16_t(rng.one_in(2) ? rng.pick(TIMERS) : int16_t(rng.range(-2, 15))));
  static constexpr uint16_t POSES[] = {0, 3, 4, 5, 0xFFFF};
  c.ram16(a4 + SF_POSE, rng.pick(POSES));
  fighter_cases::volley_held(c, rng);
}
