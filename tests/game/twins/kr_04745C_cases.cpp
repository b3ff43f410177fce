// The right shoulder's fly-off: its screen y at and beside the top edge
// (-223), headings near the target, opposite it or anywhere, velocities
// easing toward the heading's, the shoulder hit short of its wreck.
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(04745C, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.released = true;
  o.motion = shoulder_cases::Motion::fly_off;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, true, o);
  static constexpr int16_t TOPS[] = {-223, -224, -222, 0, 200, -0x8000, 0x7FFF};
  c.ram16(shoulder_cases::at(sc, SH_SCREEN_Y), uint16_t(rng.one_in(3) ? rng.range(-300, 300) : rng.pick(TOPS)));
  static constexpr uint16_t HEADINGS[] = {SH_FLY_HEADING, 0xC080, 0xC000, 0x4080, 0xC4FF, 0xBC00, 0};
  c.ram16(shoulder_cases::at(sc, SH_TIMER), rng.one_in(3) ? uint16_t(rng.next()) : rng.pick(HEADINGS));
  trig::table(c, rng);
}
