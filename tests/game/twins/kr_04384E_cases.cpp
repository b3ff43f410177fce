// Fan B in flight: requests pending (sweeping), or cleared: the pause
// after the fans at once, its first frame by difficulty still sweeping
// (below 60) or at the end of the attack (see boss_sweep_cases::fans_end).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(04384E, 300) {
  Fields f = fields(rng, BS_FAN_B);
  if (rng.one_in(2)) f.requests = 0;
  Plan p;
  p.requests = f.requests;
  Build build = BARE;
  if (f.requests == 0 && rng.one_in(2)) {
    f.d = uint16_t(60 + rng.below(196));
    build = fans_end(rng, p, f);
    if (f.d < 60) f.d = 60 + uint16_t(rng.below(36));
  } else {
    if (f.requests == 0 && f.d >= 60) f.d = uint16_t(rng.below(60));
    limbs(rng, p, build);
  }
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
}
