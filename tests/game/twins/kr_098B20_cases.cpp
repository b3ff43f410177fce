// Heads released: any record, the hold bytes any.
#include "tests/game/twins/rotor.h"

TWIN_CASES(098B20, 64) {
  const uint32_t b = rotor::body(c, rng);
  for (uint32_t k = 0; k < 4; k++) c.ram8(rotor::part(b, k) + RT_HEAD_HOLD, uint8_t(rng.next()));
}
