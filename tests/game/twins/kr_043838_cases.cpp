// The fan B wait: the timer running, or running out (fan B requested over
// the whole byte, which the shoulders' fan B routines start on at once),
// sweeping in either case.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043838, 200) {
  Fields f = fields(rng, BS_FAN_B_WAIT);
  Plan p;
  p.requests = runs_out(f.timer) ? 0x30 : f.requests;
  limbs(rng, p, FAN_B_WAIT);
  Body b = begin(c, rng, FAN_B_WAIT);
  finish(c, rng, b, FAN_B_WAIT, p, f.d);
  write(c, b, f);
}
