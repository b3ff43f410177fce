// The four-bullet volley: each variant's offsets of both signs and
// directions, bullets just inside the highest y taken, a pool with just
// enough free entries searched either way, nobody or someone in play; and
// the second call, which fires nothing.
#include "tests/game/twins/carrier_enemy_cases.h"
#include "tests/game/twins/firing_cases.h"

TWIN_CASES(04D828, 300) {
  uint32_t at = carrier_enemy_cases::record(c, rng);
  c.ram16(at + CV_FIRED, rng.one_in(8) ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  uint32_t v = rng.below(CV_VARIANTS);
  c.ram16(at + CV_VARIANT, uint16_t(v));
  int32_t x = rng.range(-0x400000, 0x400000), y = rng.range(-0x8000, 0x20000);
  c.ram32(at + CE_POS_X, uint32_t(x));
  c.ram32(at + CE_POS_Y, uint32_t(y));
  for (uint32_t row = 0; row < CV_VARIANTS; row++) {
    for (uint32_t i = 0; i < 4; i++) c.rom32(CV_OFFSETS + 16 * row + 4 * i, uint32_t(rng.range(-0x2000, 0x2000)));
    for (uint32_t i = 0; i < 4; i++) c.rom8(CV_DIRECTIONS + 4 * row + i, uint8_t(rng.next()));
  }
  // No bullet above the highest y taken: a refused bullet is the
  // interpreter's; now and then one right on it.
  for (uint32_t k : {4u, 12u}) {
    int32_t dy = rng.range(-0x2000, 0x2000);
    if (y + dy < -32767) dy = -32767 - y;
    if (rng.one_in(8)) dy = -32767 - y;
    c.rom32(CV_OFFSETS + 16 * v + k, uint32_t(dy));
  }
  // The pool: at least four entries free (a full pool is the
  // interpreter's), now and then just four, at the ends.
  uint32_t pattern = rng.below(4);
  int free_count = 0;
  for (uint32_t e = 0; e < BULLET_COUNT; e++) {
    bool free;
    switch (pattern) {
      case 0: free = e < 2 || e >= BULLET_COUNT - 2; break;
      case 1: free = true; break;
      case 2: free = e % 12 == 5; break;
      default: free = rng.one_in(3); break;
    }
    if (pattern == 3 && e >= BULLET_COUNT - 4 && free_count < 4) free = true;
    free_count += free;
    uint32_t b = BULLETS + BULLET_BYTES * e;
    for (uint32_t i = 0; i < BULLET_BYTES; i += 4) c.ram32(b + i, rng.next());
    c.ram32(b, free ? 0x80000000 | rng.next() : rng.next() & 0x7FFFFFFF);
  }
  static constexpr uint8_t TOGGLES[] = {0x00, 0xFF, 0x7F, 0x80};
  c.ram8(BULLET_TOGGLE, rng.pick(TOGGLES));
  c.ram16(SHOT_CANCEL, 0);
  firing_cases::type_row(c, rng, 7);
  firing_cases::speeds(c, rng);
  firing_cases::players(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
