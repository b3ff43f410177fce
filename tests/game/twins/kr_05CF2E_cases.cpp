// Smoke emitter's drawing: live and free puffs of any age (255 -> 0), ends
// by the frame table, the zoom cap and its floor, the divisor 0, quotients
// that overflow, motion with the ground's scroll, and the entry area with
// room for all, none or a few blocks.
#include "tests/game/twins/puffs_cases.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(05CF2E, 300) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  puffs::drawing_tables(c, rng, SMOKE_FRAMES, SMOKE_TILE, 6);
  uint32_t camera = rng.next();
  c.ram32(CAMERA_X, camera);
  c.ram32(GROUND_SCROLL_DY, uint32_t(rng.one_in(3) ? rng.next() : rng.range(-0x400, 0x400)));
  for (uint32_t k = 0; k < SMOKE_PUFFS_N; k++) {
    uint32_t p = rec + SMOKE_FIRST + SMOKE_PUFF_SIZE * k;
    c.ram8(p, puffs::state(rng, 3));
    c.ram8(p + 1, puffs::age(rng));
    uint16_t depth = puffs::depth(rng);
    c.ram16(p + 2, depth);
    puffs::zoom_byte(c, rng, uint16_t(depth + 256));
    // x near the camera mostly (quotients that fit), far off now and then
    c.ram32(p + 4, camera + uint32_t(rng.one_in(4) ? rng.next() : rng.range(-0x30000, 0x30000)));
    c.ram32(p + 8, rng.one_in(4) ? rng.next() : uint32_t(rng.range(-0x30000, 0x30000)));
    c.ram16(p + 12, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-0x400, 0x400)));
    c.ram16(p + 14, uint16_t(rng.one_in(3) ? rng.next() : rng.range(-0x400, 0x400)));
  }
  puffs::entry_area(c, rng, SMOKE_ROOM, 64, SMOKE_PUFFS_N);
}
