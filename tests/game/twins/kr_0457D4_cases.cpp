// Wing piece 3's delay while it holds (the end of the delay is the 68k
// routine's), a timer that wraps among them.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(0457D4, 80) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 3);
  static constexpr uint16_t TIMERS[] = {1, 2, 0x8000, 32};
  const uint16_t timer = rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(1, 32));
  c.ram16(rec + boss_wings::slot(3) + WING_TIMER, timer);
}
