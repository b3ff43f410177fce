/* Case helpers of the smoke emitter's states. */
#ifndef TVN_TWIN_SMOKE_EMITTER_CASES_H
#define TVN_TWIN_SMOKE_EMITTER_CASES_H

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"

namespace smoke_emitter_cases {

// An emitter in a4 with its parent, its depth and the depth list; its puffs
// all free now and then, else only the last or any live.
inline uint32_t emitter(TwinCase &c, TwinRng &rng) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram16(rec, SMOKE_TYPE);
  puffs::parent(c, rng, rec, SMOKE_OWNER_TYPE, SMOKE_OWNER);
  uint32_t kind = rng.below(4);
  for (uint32_t k = 0; k < SMOKE_PUFFS_N; k++) {
    uint8_t s = kind == 0 ? 0 : kind == 1 ? (k == SMOKE_PUFFS_N - 1 ? 0xFF : 0) : puffs::state(rng, 2);
    c.ram8(rec + SMOKE_FIRST + SMOKE_PUFF_SIZE * k, s);
  }
  c.ram32(rec + OBJ_POS_Z, depth_list::depth(rng));
  depth_list::list(c, rng);
  return rec;
}

}  // namespace smoke_emitter_cases

#endif
