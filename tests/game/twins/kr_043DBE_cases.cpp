// The attack selector: its count about running out; at the time-out each
// step of the cycle from -1 to 5 (5 wraps to 0): the twin beam in steps 0
// and 3 with the beam's start and charge, the shot pairs at the levels
// whose pair count and interval differ, the aimed bursts while either side
// part is lost (below the plane, which their tick requires); while the
// count runs, the beam slot off, charging or switching to its fade.
#include "tests/game/twins/boss_states_cases.h"

using namespace boss_states_cases;

TWIN_CASES(043DBE, 300) {
  const uint16_t t = timer(rng);
  const bool out = runs_out(t);
  static constexpr int16_t CYCLES[] = {-1, 0, 1, 2, 3, 4, 5};
  const int16_t cycle = rng.pick(CYCLES);
  const int16_t next = cycle + 1 > 5 ? 0 : cycle + 1;
  const bool beam = next == 0 || next == 3;
  const bool bursts = out && !beam && rng.one_in(3);
  Body b = third_phase(c, rng, bursts ? OFF_PLANE : ANYWHERE, out && !beam && !bursts ? 30 : bursts ? SHOOTING_LEVEL_MOST : 0xFFFF);
  c.ram16(b.rec + BS_TIMER, t);
  c.ram16(b.rec + BS_CYCLE, uint16_t(cycle));
  no_locks(c, rng);
  if (!out) {
    beam_slot(c, rng, b, BeamSlot(rng.below(3)));
    return;
  }
  if (beam) {
    // The beam's start leaves it charging: the tick runs its first step.
    beam_slot(c, rng, b, BEAM_CHARGING);
    c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 112)));
    return;
  }
  side_loss(c, rng, b.rec, bursts);
  if (bursts) {
    c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 112)));
    bullets(c, rng);
    directions(c, rng);
    target_at(c, rng, b, rng.range(-0x8000, 0x8000));
  } else {
    c.ram16(b.rec + BS_SCREEN_X, uint16_t(screen_x(rng, 111)));
  }
}
