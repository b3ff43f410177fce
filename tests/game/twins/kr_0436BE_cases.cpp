// The wait for the bursts: requests pending (sweeping), or cleared: the
// short sweep's first frame at once, by difficulty still sweeping (up to
// 15) or at the side test, which starts the charge (the target player in
// the window) or fan B (outside it).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(0436BE, 300) {
  Fields f = fields(rng, BS_BURSTS);
  if (rng.one_in(2)) f.requests = 0;
  const bool tested = f.requests == 0 && f.d >= 16;
  const bool inside = rng.one_in(2);
  Build build = BURSTS;
  Plan p;
  p.requests = f.requests;
  if (tested && inside) {
    build = meet(BURSTS, CHARGE_SETUP);
    if (f.d >= 32) p.requests = 0xC0;
  } else if (tested && 24 - (f.d >> 2) - 1 < 0) {
    p.requests = 0x30;
  }
  limbs(rng, p, build);
  Body b = begin(c, rng, build);
  finish(c, rng, b, build, p, f.d);
  write(c, b, f);
  if (tested) target_dx(c, rng, b, inside);
}
