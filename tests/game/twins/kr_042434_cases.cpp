// The falling projectile's launch flash: see children_cases.h.
#include "tests/game/twins/children_cases.h"

TWIN_CASES(042434, 300) {
  c.a[4] = children_cases::OBJECT;
  children_cases::flash(c, rng, children_cases::camera(c, rng));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
