// Arm reset: any points, any heading.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(095F12, 30) {
  uint32_t a4 = elements_cases::record(c, rng);
  c.ram16(a4 + RC_HEADING, uint16_t(rng.next()));
}
