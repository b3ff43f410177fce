// Forming parts counted: none to four, the others intact or absent, 0x0101
// and 0x0001 in the high byte among them.
#include "tests/game/twins/rotor.h"

TWIN_CASES(09A2E6, 100) {
  const uint32_t b = rotor::body(c, rng);
  for (uint32_t k = 0; k < 4; k++)
    c.ram16(rotor::part(b, k) + RT_STATUS, rng.one_in(6) ? uint16_t(0x0101) : rotor::status(rng, 4, 2));
}
