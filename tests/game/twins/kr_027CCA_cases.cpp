// A drop at a given position: types 1..3 in the low byte of d3 under any
// upper bits, into slots free or taken, none free now and then.
#include "tests/game/twins/items_cases.h"

TWIN_CASES(027CCA, 200) {
  items_cases::slots(c, rng);
  items_cases::routines(c, rng);
  c.d[3] = (rng.next() & 0xFFFFFF00) | uint32_t(rng.range(1, 3));
  for (int i = 0; i < 3; i++) c.d[i] = items_cases::coordinate(rng);
}
