// Second gun vehicle, exhaust particles: live and free slots, counters
// from birth (-1) on, ends by the animation table, animation frames whose
// definition offset passes a signed word, motion with the ground's scroll,
// directions through the wrap, and the depth list full or not.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/gun_vehicle.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

namespace {
constexpr uint32_t COUNTERS = 0x6E;  // the table's words before the next routine
}

TWIN_CASES(05CD92, 250) {
  uint32_t camera = depth_list::emitter(c, rng);
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  uint32_t z = depth_list::depth(rng);
  c.ram32(rec + OBJ_POS_Z, z);
  int16_t d = depth_list::divisor((z & 0xFFFF0000u) | uint16_t(z + 256));
  for (uint32_t i = 0; i <= COUNTERS; i++) {
    uint16_t w = uint16_t(rng.one_in(6) ? 0x8000 | rng.next() : rng.one_in(10) ? rng.range(341, 0x7FFF) : rng.below(341));
    c.rom16(SV_EXHAUST_FRAMES + 2 * i, w);
  }
  c.ram32(GV_GROUND_DY, uint32_t(rng.one_in(3) ? rng.next() : rng.range(-0x400, 0x400)));
  for (uint32_t k = 0; k < SV_SLOTS_N; k++) {
    uint32_t s = rec + SV_SLOTS + SV_SLOT_SIZE * k;
    c.ram8(s, puffs::state(rng, 3));
    static constexpr uint8_t DIRECTIONS[] = {0xF7, 0xF8, 0xFF, 0x00, 0x07, 0x08};
    c.ram8(s + 1, rng.one_in(2) ? rng.pick(DIRECTIONS) : uint8_t(rng.next()));
    c.ram16(s + 2, uint16_t(rng.one_in(4) ? 0xFFFF : rng.below(COUNTERS)));
    c.ram32(s + 4, camera + depth_list::dividend(rng, d));
    c.ram32(s + 8, depth_list::dividend(rng, d));
    c.ram16(s + 12, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-0x600, 0x600)));
    c.ram16(s + 14, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-0x600, 0x600)));
  }
}
