// Second gun vehicle, exhaust particle: the first free slot anywhere, the
// first or last, or none (all 8 live); directions on both sides of the
// half-turn wrap; the speeds the vehicle emits and any.
#include "tests/game/twins/gun_vehicle.h"
#include "tests/game/twins/pools.h"
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05CD5C, 200) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  static constexpr uint32_t FIRST_FREE[] = {0, 1, 6, 7, 8, 8};
  uint32_t free = rng.one_in(2) ? rng.pick(FIRST_FREE) : rng.below(9);
  for (uint32_t k = 0; k < SV_SLOTS_N; k++) {
    uint8_t s = k < free ? puffs::state(rng, 1000) : k == free ? 0 : puffs::state(rng, 2);
    c.ram8(rec + SV_SLOTS + SV_SLOT_SIZE * k, s);
  }
  static constexpr uint8_t DIRECTIONS[] = {0x00, 0x7F, 0x80, 0x81, 0xF8, 0xFF};
  c.d[3] = (rng.next() & 0xFFFFFF00u) | (rng.one_in(2) ? rng.pick(DIRECTIONS) : uint8_t(rng.next()));
  static constexpr uint16_t SPEEDS[] = {1344, uint16_t(1536 - 0x7FFF), 1536, 0, 0x8000};
  c.d[4] = (rng.next() & 0xFFFF0000u) | (rng.one_in(2) ? rng.pick(SPEEDS) : uint16_t(rng.next()));
}
