// Smoke emitter emission: the first free puff anywhere, first or last, or
// none (all 18 live); any direction and speed, negative ones among them.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05D06E, 200) {
  c.a[1] = ENEMY_TAIL_FIRST + ENEMY_SIZE * rng.below(ENEMY_TAIL_RECORDS);
  static constexpr uint32_t FIRST_FREE[] = {0, 1, 16, 17, 18, 18};
  uint32_t free = rng.one_in(2) ? rng.pick(FIRST_FREE) : rng.below(19);
  for (uint32_t k = 0; k < SMOKE_PUFFS_N; k++) {
    uint8_t s = k < free ? puffs::state(rng, 1000) : k == free ? 0 : puffs::state(rng, 2);
    c.ram8(c.a[1] + SMOKE_FIRST + SMOKE_PUFF_SIZE * k, s);
  }
  c.d[0] = rng.next();
  c.d[1] = rng.next();
  c.d[2] = rng.one_in(4) ? 0xFFFFFF00u + rng.below(256) : rng.next();
  static constexpr uint16_t SPEEDS[] = {0, 992, 1344, 0x7FFF, 0x8000, 0xFFFF};
  c.d[4] = (rng.next() & 0xFFFF0000u) | (rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next()));
}
