// Exhaust trail start: release flag and parity set beforehand are cleared;
// the attached state follows with its parent present or gone.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C068, 120) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram16(rec, TRAIL_TYPE);
  puffs::parent(c, rng, rec, TRAIL_OWNER_TYPE, TRAIL_OWNER);
  c.ram8(rec + TRAIL_GONE, uint8_t(rng.next()));
  c.ram8(rec + TRAIL_PARITY, uint8_t(rng.next()));
  for (uint32_t k = 0; k < TRAIL_PUFFS_N; k++)
    c.ram8(rec + TRAIL_FIRST + TRAIL_PUFF_SIZE * k, puffs::state(rng, 2));
  c.ram32(rec + OBJ_POS_Z, depth_list::depth(rng));
  depth_list::list(c, rng);
}
