// A smoke particle: script steps taken or not, levels clamped at 0 and 160,
// speeds either side of 511 and negative, freed at 0xBC00 and below
// -55295, kept undrawn above 55295 (55296 among them), drawn into list G
// empty to full.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(0534A4, 300) {
  turret_cases::particle(c, rng, SMOKE_END_A);
  emitter_cases::list(c, rng, FLAT_LIST_G, FLAT_LIST_G_END);
}
