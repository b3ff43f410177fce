// The sweep: the timer running or running out (the bursts requested on
// that frame, the shoulders' heavy-shot routines meeting either request
// byte), over a whole boss frame with the sweep's arrival about its edges.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0436A4, 300) {
  Fields f = fields(rng, BS_SWEEP);
  Plan p;
  p.requests = runs_out(f.timer) ? 3 : f.requests;
  limbs(rng, p, SWEEP);
  Body b = begin(c, rng, SWEEP);
  finish(c, rng, b, SWEEP, p, f.d);
  write(c, b, f);
}
