// The twin beam's hold: its count about running out, the beam slot off,
// charging or switching to its fade; at the time-out cycle 3 goes on to
// the second beam (its pause from every level below 32, the first beam
// full), a lost side part to the aimed bursts (below the plane).
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043E0C, 300) {
  const uint16_t t = timer(rng);
  const bool out = runs_out(t);
  const bool second = out && rng.one_in(2);
  Body b = third_phase(c, rng, out && !second ? OFF_PLANE : ANYWHERE, second ? 31 : out ? SHOOTING_LEVEL_MOST : 0xFFFF);
  c.ram16(b.rec + BS_TIMER, t);
  no_locks(c, rng);
  if (!out) {
    c.ram16(b.rec + BS_CYCLE, uint16_t(rng.range(0, 5)));
    beam_slot(c, rng, b, BeamSlot(rng.below(3)));
    return;
  }
  if (second) {
    c.ram16(b.rec + BS_CYCLE, 3);
    beam_slot(c, rng, b, BEAM_ENDING);
    c.ram8(b.rec + BOSS_BEAM, 0xFF);
    return;
  }
  static constexpr int16_t CYCLES[] = {0, 1, 2, 4, 5, -1};
  c.ram16(b.rec + BS_CYCLE, uint16_t(rng.pick(CYCLES)));
  side_loss(c, rng, b.rec, true);
  c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 0x7FFF)));
  bullets(c, rng);
  directions(c, rng);
  target_at(c, rng, b, rng.range(-0x8000, 0x8000));
}
