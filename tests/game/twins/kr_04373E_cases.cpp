// The charge set-up, as its callers leave the boss (the charge state and
// the brake stored): the shoulders handed their heavy-shot routine by hit
// points, the charge time by difficulty (its first frame ending the charge
// from 32 on), the flash records reset and drawn from at once.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(04373E, 300) {
  Fields f = fields(rng, BS_CHARGE);
  Plan p;
  p.requests = f.d >= 32 ? 0xC0 : f.requests;
  limbs(rng, p, CHARGE_SETUP, nullptr, HEAVY);
  Body b = begin(c, rng, CHARGE_SETUP);
  finish(c, rng, b, CHARGE_SETUP, p, f.d);
  write(c, b, f);
  c.ram32(b.rec + BOSS_MOVEMENT, BOSS_BRAKE);
}
