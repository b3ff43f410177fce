// Fly-in state 2 while z is 0 or above: both sides of z = 8192, vy on both
// sides of 320, the exhaust spawned or already out, the effect pool full,
// empty or in between.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/ship.h"

TWIN_CASES(026DDE, 250) {
  static constexpr int32_t Z[] = {0, 1, 8191, 8192, 8193, 0x3800, 0x7FFF};
  static constexpr int32_t VY[] = {298, 299, 319, 320, 321, -21};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  ship::extend_not_due(c, rng, a4, second);
  c.ram32(a4 + PLAYER_POS_X, rng.next());
  c.ram32(a4 + PLAYER_POS_Y, uint32_t(rng.range(-0xB000, 0x6000)));
  int32_t z = rng.one_in(3) ? rng.pick(Z) : rng.range(0, 0x20000);
  c.ram32(a4 + PL_POS_Z, uint32_t(z));
  c.ram32(a4 + PL_SHIP_BANK, uint32_t(rng.range(-0x40000, 0x40000)));
  c.ram32(a4 + PL_VEL_X, uint32_t(rng.range(-2000, 2000)));
  c.ram32(a4 + PL_VEL_Y, uint32_t(rng.one_in(2) ? rng.pick(VY) : rng.range(-1000, 1300)));
  c.ram32(a4 + PL_VEL_Z, uint32_t(rng.range(-1200, 1200)));
  c.ram16(a4 + PL_INVULNERABLE, uint16_t(rng.one_in(3) ? 0xFF00 | rng.below(256) : rng.below(256)));
  for (uint32_t i = 0; i < 4 * 12; i += 4) c.rom32(0x026E84 + i, rng.next());
  pools::occupy(c, rng, pools::EFFECT_POOL);
  pools::handler(c, rng, pools::EFFECT_POOL, 48);
}
