// Death bursts of either player into an enemy pool full, empty or in
// between, on stages on both sides of 2, the scroll step on both sides of
// 512 and negative.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/ship.h"

TWIN_CASES(027212, 250) {
  static constexpr int32_t DY[] = {511, 512, 513, 0, -1, -0x800, 0x7FFFFFFF};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram32(a4 + PLAYER_POS_X, rng.next());
  c.ram32(a4 + PLAYER_POS_Y, rng.next());
  c.ram16(PL_STAGE_INDEX, uint16_t(rng.range(0, 6)));
  c.ram32(0x004000F6, rng.next());
  c.ram32(PL_CAMERA_DY, uint32_t(rng.one_in(2) ? rng.pick(DY) : rng.range(-0x1000, 0x1000)));
  pools::occupy(c, rng, pools::ENEMY_POOL);
  for (uint16_t type : {10, 13, 15}) pools::handler(c, rng, pools::ENEMY_POOL, type);
}
