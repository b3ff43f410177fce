// A shoulder's recoil: the timer at its first and last frames and beyond,
// the offset pushed, eased or anywhere; the shoulder hit (the right one
// to its destruction, whose end runs the body once more).
#include "tests/game/twins/shoulder_cases.h"

TWIN_CASES(046B26, 300) {
  shoulder_cases::Options o;
  o.wreck = false;
  o.destroy = false;
  o.quiet = false;
  shoulder_cases::Scene sc = shoulder_cases::scene(c, rng, false, o);
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 14, 15, 0xFFFF, 0x8000};
  c.ram16(shoulder_cases::at(sc, SH_TIMER), rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(TIMERS));
  static constexpr uint32_t OFFSETS[] = {SH_RECOIL_OFFSET, 4768, 4104, 4097, SH_REST_OFFSET, 4095, 0};
  c.ram32(sc.rec + sc.s.offset, rng.one_in(4) ? rng.next() : rng.pick(OFFSETS));
  c.ram8(SH_PLAYERS_IN_PLAY, uint8_t(rng.next()));
}
