// Exhaust trail feed: the first free puff anywhere, the first or last slot,
// or none (all 36 live); puff states of any non-zero byte count as live;
// positions of both signs.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C260, 200) {
  c.a[1] = ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS);
  static constexpr uint32_t FIRST_FREE[] = {0, 1, 34, 35, 36, 36};
  uint32_t free = rng.one_in(2) ? rng.pick(FIRST_FREE) : rng.below(37);
  for (uint32_t k = 0; k < TRAIL_PUFFS_N; k++) {
    uint8_t s = k < free ? puffs::state(rng, 1000) : k == free ? 0 : puffs::state(rng, 2);
    c.ram8(c.a[1] + TRAIL_FIRST + TRAIL_PUFF_SIZE * k, s);
  }
  c.d[0] = rng.next();
  c.d[1] = rng.next();
  c.d[2] = rng.one_in(4) ? 0xFFFFFF00u + rng.below(256) : rng.next();
}
