// The common update: shots that hit or miss (leaving the flyer alive),
// the flash idle, starting or running, the flyer on the screen's edges or
// beyond them, locks to release or follow, and the aimed shot on and off
// its clock, near the middle row or not, at targets near and far.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F4EA, 300) {
  gunflyer_cases::Place at = gunflyer_cases::scene(c, rng, rng.next(), 0);
  gunflyer_cases::shot(c, rng, at);
  c.ram8(c.a[4] + GF_EFFECT_ON, 0);
}
