// Exhaust trail spawn: the pool's last 48 records full, nearly full or
// free in either search direction; any parent and position.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C238, 200) {
  using namespace pools;
  occupy(c, rng, ENEMY_TAIL);
  handler(c, rng, ENEMY_POOL, TRAIL_TYPE);
  c.a[4] = rng.one_in(3) ? ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS) : 0x404B14;
  c.ram16(c.a[4], uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
