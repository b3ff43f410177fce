// The plane table for the depth-plane priority cases: none to three planes
// (sometimes unsorted, seldom a fourth, which wraps the group), around the
// depth under test, which often equals a plane's or lies one off it.
#pragma once

#include "tests/game/twins/display_lists.h"
#include "tests/game/twins/twin.h"

namespace planes {

// The three planes of the worked example and depths to test against them.
constexpr int32_t EXAMPLE[] = {0x8000, 0x10000, 0x20000};
constexpr int32_t EXAMPLE_DEPTHS[] = {0x18000, 0x8000, 0x7FFF, 0x20001};

// Fills the table and returns a depth to test against it.
inline uint32_t fill(TwinCase &c, TwinRng &rng) {
  if (rng.one_in(8)) {
    c.ram16(PRIORITY_BANDS, PLANE_MAX - 1);
    for (int i = 0; i < PLANE_MAX; i++) c.ram32(PRIORITY_BANDS + 2 + 8 * i, uint32_t(EXAMPLE[i]));
    return uint32_t(rng.pick(EXAMPLE_DEPTHS));
  }
  int count = rng.one_in(8) ? -1 - int(rng.below(0x7FFF)) : int(rng.below(PLANE_MAX + (rng.one_in(8) ? 1 : 0)));
  c.ram16(PRIORITY_BANDS, uint16_t(count));
  int32_t base = rng.one_in(6) ? -rng.range(0, 0x100000) : rng.range(0, 0x400000);
  int32_t depth[PLANE_MAX + 1];
  for (int i = 0; i <= count; i++) {
    depth[i] = rng.one_in(8) ? int32_t(rng.next()) : base + rng.range(-0x40000, 0x40000);
    c.ram32(PRIORITY_BANDS + 2 + 8 * i, uint32_t(depth[i]));
    c.ram16(PRIORITY_BANDS + 6 + 8 * i, uint16_t(rng.next()));
    c.ram16(PRIORITY_BANDS + 8 + 8 * i, uint16_t(rng.next()));
  }
  if (count >= 0 && rng.one_in(3)) return uint32_t(depth[rng.below(uint32_t(count) + 1)] + rng.range(-1, 1));
  return uint32_t(base + rng.range(-0x60000, 0x60000));
}

}  // namespace planes
