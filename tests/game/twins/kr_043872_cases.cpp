// The pause after the fans: the timer running (sweeping), or running out
// into the end of the attack (see boss_sweep_cases::fans_end). The sweep
// step's arrival about its edges, the side byte's wrap and the random
// word's extremes come with every case.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043872, 300) {
  Fields f = fields(rng, BS_FAN_B_PAUSE);
  Plan p;
  p.requests = f.requests;
  Build build = BARE;
  if (runs_out(f.timer)) build = fans_end(rng, p, f);
  else limbs(rng, p, build);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
}
