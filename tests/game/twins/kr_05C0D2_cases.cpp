// Exhaust trail drawing: attached or let go, live and free puffs of any age
// (255 -> 0, or -> 2 once let go), ends by the frame table, the zoom cap
// and its floor, the divisor 0, quotients that overflow, and the entry area
// with room for all, none or a few blocks.
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05C0D2, 300) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.ram8(rec + TRAIL_GONE, rng.one_in(2) ? 0 : uint8_t(rng.one_in(2) ? 0xFF : 1 + rng.below(255)));
  puffs::drawing_tables(c, rng, TRAIL_FRAMES, TRAIL_TILE, 6);
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  for (uint32_t k = 0; k < TRAIL_PUFFS_N; k++) {
    uint32_t p = rec + TRAIL_FIRST + TRAIL_PUFF_SIZE * k;
    c.ram8(p, puffs::state(rng, 3));
    c.ram8(p + 1, puffs::age(rng));
    uint16_t depth = puffs::depth(rng);
    c.ram16(p + 2, depth);
    puffs::zoom_byte(c, rng, uint16_t(depth + 256));
    // x near the camera mostly; far off (quotient overflow) now and then
    uint16_t x = uint16_t((camera >> 8) + uint32_t(rng.one_in(4) ? rng.next() : rng.range(-0x300, 0x300)));
    c.ram16(p + 4, x);
    c.ram16(p + 6, uint16_t(rng.one_in(4) ? rng.next() : rng.range(-0x200, 0x200)));
  }
  puffs::entry_area(c, rng, TRAIL_ROOM, 64, TRAIL_PUFFS_N);
}
