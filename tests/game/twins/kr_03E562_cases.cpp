// Slowing and drifting under the tiles or shown, its effect sprite drawn
// or not, at any y velocity, freed once outside its box.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03E562, 300) {
  gunflyer_cases::flyer(c, rng, gunflyer_cases::below_plane(rng), false, true, false);
  c.ram8(c.a[4] + GF_EFFECT_ON, rng.one_in(2) ? 0xFF : 0);
  if (rng.one_in(4)) c.ram8(c.a[4] + GF_LOCKED, 0xFF);
}
