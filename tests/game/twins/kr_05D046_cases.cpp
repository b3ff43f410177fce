// Smoke emitter spawn: the pool's last 48 records full, nearly full or free
// in either search direction; any parent and position.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05D046, 200) {
  using namespace pools;
  occupy(c, rng, ENEMY_TAIL);
  c.rom32(ENEMY_HANDLERS + 4 * SMOKE_TYPE, 0x05CEE6);
  c.a[4] = rng.one_in(3) ? ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS) : 0x413C08;
  c.ram16(c.a[4], uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
