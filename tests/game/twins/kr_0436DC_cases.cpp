// The short sweep: the timer running (sweeping, with guns ready to burst
// or bursting, the shoulders' routines, the beam and the wing pieces), or
// running out with the target player in the side test's window (its edges
// among them): the volleys from the random bit, the charge set-up and the
// charge's first frame.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0436DC, 300) {
  Fields f = fields(rng, BS_SHORT_SWEEP);
  const bool tested = runs_out(f.timer);
  const Build build = tested ? meet(SHORT_SWEEP, CHARGE_SETUP) : SHORT_SWEEP;
  Plan p;
  p.requests = tested && f.d >= 32 ? 0xC0 : f.requests;
  limbs(rng, p, build, nullptr, tested ? HEAVY : nullptr);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
  if (tested) target_dx(c, rng, b, true);
}
