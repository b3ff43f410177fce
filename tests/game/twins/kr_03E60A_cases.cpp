// The climb out of the tiles from any phase word (its half-cosine of depth
// and the cosine of its high byte), above the depth where the interpreter
// takes over.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E60A, 300) {
  gunflyer_cases::flyer(c, rng, gunflyer_cases::climb_depth(rng, true), false, true, true);
  c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
  if (rng.one_in(4)) c.ram8(c.a[4] + GF_LOCKED, 0xFF);
}
