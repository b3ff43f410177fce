// The right shoulder's glide: the timer running out (the fly-off's first
// frame) or not, the shoulder hit, wrecked or not.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(047446, 300) {
  shoulder_cases::Options o;
  o.released = true;
  o.motion = shoulder_cases::Motion::decay;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, true, o);
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 51, 0xFFFF, 0x8000};
  c.ram16(shoulder_cases::at(sc, SH_TIMER), rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(TIMERS));
  c.ram16(shoulder_cases::at(sc, SH_SCREEN_Y), uint16_t(rng.one_in(3) ? -224 : rng.range(-300, 300)));
  trig::table(c, rng);
}
