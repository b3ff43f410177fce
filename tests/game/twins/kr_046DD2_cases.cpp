// The left shoulder's fall: the timer running out (gone) or not, any
// velocity slowing down, zero among them.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046DD2, 200) {
  shoulder_cases::Options o;
  o.lost = true;
  o.motion = shoulder_cases::Motion::decay;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 11, 12, 0xFFFF, 0x8000};
  c.ram16(shoulder_cases::at(sc, SH_TIMER), rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(TIMERS));
}
