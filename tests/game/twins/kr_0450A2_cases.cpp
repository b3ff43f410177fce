// The beam's fade: the script's steps running, loaded or done (the sound
// stopped, the slot off), the beam drawn at any length with its ship test
// while the flag is still set.
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(0450A2, 300) {
  const boss_beam_cases::Beam b = boss_beam_cases::boss(c, rng);
  const uint16_t length = boss_beam_cases::length(rng);
  c.ram16(b.rec + BOSS_BEAM_LENGTH, length);
  boss_beam_cases::scripts(c, rng, b.rec, false);
  boss_beam_cases::lists(c, rng);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::ships(c, rng, b, length);
}
