// Wing piece 1's delay: its timer before, at and past running out (then
// the break-off's sound unheard and the drift's first step), and a timer
// that wraps.
#include "tests/game/twins/boss_wings_cases.h"

TWIN_CASES(045524, 300) {
  const uint32_t rec = boss_wings_cases::boss(c, rng, 1);
  boss_wings_cases::drift(c, rng, rec, 1);
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 0xFFFF, 0x8000, 17, 32};
  const uint16_t timer = rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.range(-2, 33));
  c.ram16(rec + boss_wings::slot(1) + WING_TIMER, timer);
  sound::gate(c, rng, false);
}
