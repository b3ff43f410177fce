// The beam's growth: lengths below, at and past the full one (and words
// that wrap), the beam flag cleared at the full length (the fade's first
// step at once, which may end the beam) or before it.
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(045072, 300) {
  const boss_beam_cases::Beam b = boss_beam_cases::boss(c, rng);
  static constexpr uint16_t ODD[] = {0xFFFE, 0xFFFF, 0xFFEC, 0xFFED, 0x7FFF, 0x8000, 20, 21};
  const uint16_t length = rng.one_in(6) ? rng.pick(ODD) : boss_beam_cases::length(rng);
  c.ram16(b.rec + BOSS_BEAM_LENGTH, length);
  const uint16_t grown = uint16_t(length + 2);
  boss_beam_cases::scripts(c, rng, b.rec, false);
  boss_beam_cases::lists(c, rng);
  boss_beam_cases::stops(c, rng);
  boss_beam_cases::ships(c, rng, b, grown > BEAM_LONGEST ? BEAM_LONGEST : grown);
}
