// Cases of the large enemies' satellite parts: the offset tables, a record
// in the huge pool with its shrink word, and the depth list they draw into.
#pragma once

#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/large_enemy.h"
#include "tests/game/twins/twin.h"

namespace large_enemy_cases {

// The three offset columns: small mostly, now and then at the word's edges
// so that the scaled offsets wrap. Returns the words written.
struct Offsets {
  int16_t w[48];
  int16_t x(uint32_t i) const { return w[i]; }
  int16_t y(uint32_t i) const { return w[16 + i]; }
  int16_t z(uint32_t i) const { return w[32 + i]; }
};
inline Offsets part_offsets(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t EDGES[] = {0, 0x7FFF, 0x8000, 0xFFFF, 0x0100};
  Offsets o;
  for (uint32_t i = 0; i < 48; i++) {
    o.w[i] = int16_t(rng.one_in(10) ? rng.pick(EDGES) : uint16_t(rng.range(-0x1800, 0x1800)));
    c.rom16(LE_PART_OFFSETS + 2 * i, uint16_t(o.w[i]));
  }
  return o;
}

// A huge-pool record with a shrink word of 0 (full size), 256 (none), a
// negative one or any small one, and the part emitter's registers.
inline uint32_t owner(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t SHRINKS[] = {0, 1, 128, 255, 256, 0xFFFF, 0xFF00};
  c.a[4] = 0x413008 + 768 * rng.below(4);
  c.ram16(c.a[4] + LE_SHRINK, rng.one_in(3) ? rng.pick(SHRINKS) : uint16_t(rng.range(0, 200)));
  c.ram16(c.a[4] + 36, uint16_t(rng.range(-400, 400)));
  c.ram16(c.a[4] + 38, uint16_t(rng.range(-400, 400)));
  c.a[0] = 0x000C0000u + 2 * rng.below(0x8000);
  c.d[7] = rng.one_in(2) ? rng.next() & 0xFFFFFF00 : rng.next();
  return c.a[4];
}

}  // namespace large_enemy_cases
