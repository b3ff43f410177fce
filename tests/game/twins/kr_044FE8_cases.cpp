// The beam's charge: its flag cleared (the beam off unseen), the script's
// steps running, loaded or done (then the growth's first frame at length
// 2 with its ship test).
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(044FE8, 300) {
  const boss_beam_cases::Beam b = boss_beam_cases::boss(c, rng);
  c.ram16(b.rec + BOSS_BEAM_LENGTH, uint16_t(rng.next()));
  boss_beam_cases::scripts(c, rng, b.rec, true);
  boss_beam_cases::lists(c, rng);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::ships(c, rng, b, 2);
}
