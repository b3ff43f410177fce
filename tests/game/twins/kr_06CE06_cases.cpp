// The follower: not following, or on a parent at depth 0, in depth (both
// signs, -256 among them) or anywhere, with offsets of both signs.
#include "tests/game/twins/launcher_cases.h"

TWIN_CASES(06CE06, 128) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  uint32_t parent;
  do parent = pools::ENEMY_POOL.first + ENEMY_SIZE * rng.below(ENEMY_RECORDS);
  while (parent == rec);
  if (rng.one_in(4)) parent = LARGE_FIRST + LARGE_SIZE * rng.below(LARGE_RECORDS);
  c.ram8(rec + FOLLOW_SPAWN, rng.one_in(4) ? 0 : uint8_t(rng.range(1, 255)));
  c.ram32(rec + FOLLOW_PARENT, parent);
  c.ram32(rec + FOLLOW_DX, uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(rec + FOLLOW_DY, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x8000, 0x8000)));
  c.ram32(parent + OBJ_POS_X, rng.next());
  c.ram32(parent + OBJ_POS_Y, rng.next());
  static constexpr uint32_t DEPTHS[] = {0, 0xFFFFFF00, 1, 0x7FFFFFFF, 0xFFFFFFFF};
  c.ram32(parent + OBJ_POS_Z, rng.one_in(2) ? rng.pick(DEPTHS) : rng.next());
}
