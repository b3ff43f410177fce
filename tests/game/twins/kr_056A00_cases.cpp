// Approach velocity: the point 11 and 12 away on either side and either
// axis, on the spot, far either way.
#include "tests/game/twins/large_enemy.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(056A00, 200) {
  static constexpr int16_t EDGES[] = {0, 1, -1, 11, -11, 12, -12, 13, -13, 0x7FFF, -0x7FFF};
  int16_t sx = int16_t(rng.range(-400, 400)), sy = int16_t(rng.range(-400, 400));
  int16_t dx = rng.one_in(2) ? rng.pick(EDGES) : int16_t(rng.range(-300, 300));
  int16_t dy = rng.one_in(2) ? rng.pick(EDGES) : int16_t(rng.range(-300, 300));
  c.a[4] = 0x413008;
  c.ram16(c.a[4] + 36, uint16_t(sx));
  c.ram16(c.a[4] + 38, uint16_t(sy));
  c.ram32(c.a[4] + LE_APPROACH_X, rng.next());
  c.ram32(c.a[4] + LE_APPROACH_Y, rng.next());
  c.d[0] = (rng.next() & 0xFFFF0000) | uint16_t(sx + dx);
  c.d[1] = (rng.next() & 0xFFFF0000) | uint16_t(sy + dy);
}
