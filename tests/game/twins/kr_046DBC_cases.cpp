// The left shoulder's end after its destruction: the timer running out or
// not; moving, falling and drawn, never hit.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046DBC, 200) {
  shoulder_cases::Options o;
  o.lost = true;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 15, 0xFFFF, 0x8000};
  c.ram16(shoulder_cases::at(sc, SH_TIMER), rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(TIMERS));
}
