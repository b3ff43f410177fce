// Homing missile: no player in play (nothing happens), each player alone
// targetable, none, both at different or equal distances (equal aims at
// player 2), far apart (the direction gives up its byte as 0xFF); the
// projectile pool free, full or in between, from either end.
#include "tests/game/twins/direction_cases.h"
#include "tests/game/twins/players.h"
#include "tests/game/twins/pools.h"

TWIN_CASES(05911E, 300) {
  uint32_t at = pools::record_in_a4(c, rng, pools::HUGE_POOL);
  c.ram8(PLAYERS_IN_PLAY, rng.one_in(8) ? 0 : uint8_t(rng.range(1, 255)));
  static constexpr uint8_t TARGETABLE[] = {0, 1, 2, 3, 0xFF, 0xFC};
  c.ram8(PLAYERS_TARGETABLE, rng.pick(TARGETABLE));
  int32_t x = rng.range(-0x400000, 0x400000), y = rng.range(-0x400000, 0x400000);
  c.ram32(at + OBJ_POS_X, uint32_t(x));
  c.ram32(at + OBJ_POS_Y, uint32_t(y));
  c.ram32(at + OBJ_POS_Z, rng.next());
  int32_t reach = rng.one_in(6) ? 0x7F0000 : 0x40000;
  for (uint32_t p : {PLAYER_1, PLAYER_2}) {
    c.ram32(p + PLAYER_POS_X, uint32_t(x + rng.range(-reach, reach)));
    c.ram32(p + PLAYER_POS_X + 4, uint32_t(y + 6912 + rng.range(-reach, reach)));
  }
  if (rng.one_in(5)) {  // equally far: mirrored about the launcher's aim point
    int32_t dx = rng.range(-0x20000, 0x20000), dy = rng.range(-0x20000, 0x20000);
    c.ram32(PLAYER_1 + PLAYER_POS_X, uint32_t(x + dx));
    c.ram32(PLAYER_1 + PLAYER_POS_X + 4, uint32_t(y + dy));
    c.ram32(PLAYER_2 + PLAYER_POS_X, uint32_t(x - dx));
    c.ram32(PLAYER_2 + PLAYER_POS_X + 4, uint32_t(y - dy));
  }
  direction_tables(c, rng, {0xAFFE, 0xB1DC, 0xB3F2, 0xB5EE, 0xB804, 0xA71C, 0xA92E, 0xAB78, 0xADA8});
  pools::occupy(c, rng, pools::PROJECTILE_POOL);
  pools::handler(c, rng, pools::PROJECTILE_POOL, 5);
}
