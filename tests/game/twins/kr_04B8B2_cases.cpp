// One frame of a travel command: types 0-2 with and without arrival flags,
// the distance covered just short of, at and past the command's distance,
// braking distances around the remaining one, easing that lands on the
// target speed or steps by an eighth, and the worked slow-down from 512.
#include "tests/game/twins/script.h"
#include "tests/game/twins/trig.h"

TWIN_CASES(04B8B2, 300) {
  using namespace script_cases;
  trig::table(c, rng);
  int32_t x, y;
  uint32_t rec = object(c, rng, false, x, y);
  speeds(c, rng, rec);
  active(c, rng, rec, 3);
}
