// The gun's aim at player 1 or 2 at any distance, on frames that take a new
// direction and frames that do not, the turret at, near or anywhere from
// the direction it turns to.
#include "tests/game/twins/gunflyer_cases.h"

TWIN_CASES(03F2E8, 300) {
  gunflyer_cases::record(c, rng);
  gunflyer_cases::target(c, rng);
  gunflyer_cases::aim(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
