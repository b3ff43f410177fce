// The gun launch: see boss_sweep_cases::launch (the deciding gun, the
// launch, the wait, the sweep start).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043604, 300) {
  Fields f = fields(rng, BS_LAUNCH);
  Plan p;
  p.requests = f.requests;
  Build build = launch(rng, p, f);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
}
