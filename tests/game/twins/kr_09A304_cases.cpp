// First falling shard: none, one or several falling at any place, the
// others idle, thrown or spent (or any state byte).
#include "tests/game/twins/rotor.h"

TWIN_CASES(09A304, 100) {
  const uint32_t b = rotor::body(c, rng);
  const bool none = rng.one_in(4);
  for (uint32_t k = 0; k < 4; k++) {
    uint8_t s = rng.one_in(6) ? uint8_t(rng.next()) : uint8_t(rng.below(4));
    if (none && s == 2) s = 3;
    c.ram8(rotor::shard(b, k) + RT_S_STATE, s);
  }
  c.d[7] = rng.next();
}
