// One script step: scripts anywhere in work RAM, or in the charge's and
// fade's places in ROM, read before, at and after their last step, with
// the step timer running, running out or wrapping.
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(0452F6, 300) {
  const uint32_t rec = boss_cases::record(c, rng);
  for (uint32_t off : {BOSS_BEAM_FRAME, BOSS_BEAM_ZOOM}) c.ram16(rec + off, uint16_t(rng.next()));
  switch (rng.below(4)) {
    case 0: c.a[0] = CHARGE_SCRIPT; boss_beam_cases::scripts(c, rng, rec, true); break;
    case 1: c.a[0] = FADE_SCRIPT; boss_beam_cases::scripts(c, rng, rec, false); break;
    default:
      c.a[0] = 0x41E000 + 2 * rng.below(0x200);
      boss_beam_cases::script(c, rng, rec, c.a[0], uint32_t(rng.range(1, 40)), false);
      break;
  }
  c.sr = uint16_t(0x2700 | rng.below(32));
}
