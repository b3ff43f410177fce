// Follower: gone itself, its parent gone or not; the parent any record of
// the pools, itself now and then.
#include "tests/game/twins/charge_gun.h"

TWIN_CASES(07A354, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  const uint32_t parent =
      rng.one_in(8) ? r : LARGE_FIRST + LARGE_SIZE * rng.below(LARGE_RECORDS);
  c.ram32(r + OBJ_ANCHOR, parent);
  c.ram8(r + 98, rng.one_in(5) ? uint8_t(rng.range(0x80, 0xFF)) : uint8_t(rng.below(0x80)));
  if (parent != r) c.ram8(parent + 98, rng.one_in(4) ? uint8_t(rng.range(0x80, 0xFF)) : uint8_t(rng.below(0x80)));
  for (uint32_t off : {OBJ_POS_X, OBJ_POS_Y}) c.ram32(parent + off, rng.next());
}
