// Type-18 generator: no child, one, as many as or more than the free
// records of the pool's last 48 (every allocation still turns the toggle),
// steps of 0, small, and ones that wrap past 255.
#include "tests/game/twins/pools.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05B32C, 250) {
  using namespace pools;
  occupy(c, rng, ENEMY_TAIL);
  handler(c, rng, ENEMY_POOL, 18);
  uint32_t rec = record_in_a4(c, rng, ENEMY_POOL);
  c.ram16(rec, uint16_t(1 + rng.below(0xFFFF)));
  static constexpr uint8_t COUNTS[] = {0, 1, 2, 3, 47, 48, 49, 255};
  static constexpr uint8_t STEPS[] = {0, 1, 0x10, 0x80, 0xFF};
  uint8_t n = rng.one_in(2) ? rng.pick(COUNTS) : uint8_t(rng.below(12));
  uint8_t step = rng.one_in(2) ? rng.pick(STEPS) : uint8_t(rng.next());
  c.ram32(rec + OBJ_SPAWN_PARAM, (rng.next() & 0xFFFF0000u) | uint32_t(n) << 8 | step);
  c.ram32(rec + OBJ_POS_X, rng.next());
  c.ram32(rec + OBJ_POS_Y, rng.next());
  c.ram32(rec + OBJ_POS_Z, rng.next());
}
