// The beam's start: the charge's sound through a voice, or not heard at
// all (the gate closed, muted, above the highest code).
#include "tests/game/twins/boss_beam_cases.h"

TWIN_CASES(044FC4, 150) {
  boss_beam_cases::boss(c, rng);
  const bool open = !rng.one_in(3);
  sound::gate(c, rng, open);
  if (!open) return;
  sound::ring_index(c, rng);
  sound::play_path(c, rng, BEAM_SOUND_CHARGE);
  sound::voices_busy(c, rng, 4);
  sound::voice_entry(c, rng, BEAM_SOUND_CHARGE);
}
