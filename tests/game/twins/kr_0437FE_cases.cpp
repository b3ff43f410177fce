// The pause after the volleys: the timer running (sweeping, with the guns'
// bursts, the shoulders' routines, the beam and the wing pieces), or
// running out into the end of the attack that sweeps again (a gun lost, or
// the count early; not both shoulders wrecked): the sweep set-up and the
// sweep's first frame, requesting the bursts at once from difficulty 64.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0437FE, 300) {
  Fields f = fields(rng, BS_VOLLEY_PAUSE);
  const bool ends = runs_out(f.timer);
  const Build build = ends ? meet(VOLLEY_PAUSE, SWEEP) : VOLLEY_PAUSE;
  Plan p;
  p.requests = ends && f.d >= 64 ? 3 : f.requests;
  limbs(rng, p, build, nullptr, ends ? BURST_READY : nullptr);
  if (ends) end_of_attack(rng, p, f, End::sweep);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
}
