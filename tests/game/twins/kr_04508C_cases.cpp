// The full beam: drawn with its ship test, or the fade's first step when
// its flag has been cleared.
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(04508C, 300) {
  const boss_beam_cases::Beam b = boss_beam_cases::boss(c, rng);
  const uint16_t length = rng.one_in(2) ? uint16_t(BEAM_LONGEST) : boss_beam_cases::length(rng);
  c.ram16(b.rec + BOSS_BEAM_LENGTH, length);
  boss_beam_cases::scripts(c, rng, b.rec, false);
  boss_beam_cases::lists(c, rng);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::ships(c, rng, b, length);
}
