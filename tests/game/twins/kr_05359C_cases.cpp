// A dust particle: durations odd and even (drawn on odd only), a script
// step or its end (freed), its level clamped at both ends, kind 3 owners or
// others, drawn into list D empty to full.
#include "tests/game/twins/turret_cases.h"

TWIN_CASES(05359C, 300) {
  turret_cases::particle(c, rng, 0x8000);
  emitter_cases::list(c, rng, FLAT_LIST_D, FLAT_LIST_D_END);
}
