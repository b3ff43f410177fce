// Chase up 1 / down 4: the target above, on, 1 to 5 below the value, and
// far either way.
#include "tests/game/twins/large_enemy.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(056A60, 160) {
  int16_t v = int16_t(rng.range(-12000, 12000));
  int16_t t = int16_t(v + (rng.one_in(2) ? rng.range(-6, 6) : rng.range(-3000, 3000)));
  c.a[4] = 0x413308;
  c.ram16(c.a[4] + LE_VALUE, uint16_t(v));
  c.ram16(c.a[4] + LE_TARGET, uint16_t(t));
}
