// The charge: the timer running (each shoulder's flash by its hit points
// and wrecked byte, the flash records at their counts) or running out (the
// heavy shots requested over whatever the byte held, no flash).
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043770, 300) {
  Fields f = fields(rng, BS_CHARGE);
  Plan p;
  p.requests = runs_out(f.timer) ? 0xC0 : f.requests;
  limbs(rng, p, CHARGE);
  Body b = begin(c, rng, CHARGE);
  finish(c, rng, b, CHARGE, p, f.d);
  write(c, b, f);
}
