// The base point: parents anywhere in work RAM, offsets and positions of
// both signs, the top byte lost by the shift.
#include "tests/game/twins/type73.h"
#include "tests/game/twins/pools.h"

TWIN_CASES(067EC8, 128) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  uint32_t parent = rng.one_in(2) ? ENEMY_FIRST + ENEMY_SIZE * rng.below(ENEMY_RECORDS) + OBJ_POS_X
                                  : 0x40A000 + 2 * rng.below(0x1000);
  c.ram32(rec + ORB_PARENT, parent);
  for (uint32_t i = 0; i < 3; i++) {
    c.ram32(rec + ORB_OFFSET + 4 * i, rng.one_in(2) ? uint32_t(rng.range(-0x4000, 0x4000)) : rng.next());
    c.ram32(parent + 4 * i, rng.one_in(2) ? uint32_t(rng.range(-0x100000, 0x100000)) : rng.next());
  }
}
