/* Case helpers of the exhaust trail's states. */
#ifndef TVN_TWIN_TRAIL_CASES_H
#define TVN_TWIN_TRAIL_CASES_H

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"

namespace trail_cases {

// A trail in a4 with its parent, release flag, parity (the wrap 255 -> 0
// among them), depth and the depth list; its puffs all free now and then,
// else only the last or any live.
inline uint32_t trail(TwinCase &c, TwinRng &rng) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram16(rec, TRAIL_TYPE);
  puffs::parent(c, rng, rec, TRAIL_OWNER_TYPE, TRAIL_OWNER);
  static constexpr uint8_t GONE[] = {0, 0, 0, 0xFF, 0x01, 0x80};
  c.ram8(rec + TRAIL_GONE, rng.pick(GONE));
  static constexpr uint8_t PARITY[] = {0xFF, 0xFE, 0x00, 0x01, 0x7F, 0x80};
  c.ram8(rec + TRAIL_PARITY, rng.one_in(2) ? rng.pick(PARITY) : uint8_t(rng.next()));
  uint32_t kind = rng.below(4);
  for (uint32_t k = 0; k < TRAIL_PUFFS_N; k++) {
    uint8_t s = kind == 0 ? 0 : kind == 1 ? (k == TRAIL_PUFFS_N - 1 ? 0xFF : 0) : puffs::state(rng, 2);
    c.ram8(rec + TRAIL_FIRST + TRAIL_PUFF_SIZE * k, s);
  }
  c.ram32(rec + OBJ_POS_Z, depth_list::depth(rng));
  depth_list::list(c, rng);
  return rec;
}

}  // namespace trail_cases

#endif
