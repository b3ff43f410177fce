// The wait for the guns' return: the timer running (gliding or braking),
// or running out: the living guns handed their return flights, lost ones
// keeping their routine, and the body stopped before its move.
#include "tests/game/twins/boss_sweep_cases.h"

using namespace boss_sweep_cases;

TWIN_CASES(043936, 200) {
  Fields f = fields(rng, BS_GUNS_RETURN);
  Plan p;
  p.requests = f.requests;
  limbs(rng, p, GUNS_RETURN);
  Body b = begin(c, rng, GUNS_RETURN);
  finish(c, rng, b, GUNS_RETURN, p, f.d);
  write(c, b, f);
}
