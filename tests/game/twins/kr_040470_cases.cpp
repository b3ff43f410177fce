// The climb: the timer at its end (1, 0, and above 0x7FFF, which counts as
// large) and across the pose steps, the volley held; the fighter stays on
// the screen.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(040470, 300) {
  fighter_cases::fighter(c, rng, 0, true);
  uint32_t a4 = c.a[4];
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 3, 5, 6, 17, 18, 20, 0x8000, 0xFFFF};
  c.ram16(a4 + SF_TIMER, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(21)));
  fighter_cases::volley_held(c, rng);
}
