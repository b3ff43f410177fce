// The wait before the launch: the timer running (the guns and shoulders
// on their body routines), or running out into the launch state's step at
// once (see boss_sweep_cases::launch).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0435F4, 300) {
  Fields f = fields(rng, BS_WAIT_TIMER);
  Plan p;
  p.requests = f.requests;
  Build build = LAUNCH_WAIT;
  if (runs_out(f.timer)) build = launch(rng, p, f);
  else limbs(rng, p, build);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
}
