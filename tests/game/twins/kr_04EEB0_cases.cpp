// The carrier's box test: points on, inside and beyond the extents on
// both sides, and extents of every size.
#include "tests/game/twins/carrier_enemy_cases.h"

namespace {
// A coordinate against the extent e: on it, one either side, far, or any.
uint32_t against(TwinRng &rng, int32_t e) {
  int32_t v;
  switch (rng.below(5)) {
    case 0: v = e; break;
    case 1: v = e + 1; break;
    case 2: v = e - 1; break;
    case 3: v = rng.range(0, 0x7FFFFFFF); break;
    default: v = rng.range(0, e + 0x1000); break;
  }
  return uint32_t(rng.one_in(2) ? -v : v);
}
}  // namespace

TWIN_CASES(04EEB0, 300) {
  uint32_t at = carrier_enemy_cases::record(c, rng);
  int32_t ex = rng.range(0, 0x100000), ey = rng.range(0, 0x100000);
  if (rng.one_in(4)) ex = 0xC800, ey = 0xB800;
  c.ram32(at + CE_EXTENT_X, uint32_t(ex));
  c.ram32(at + CE_EXTENT_Y, uint32_t(ey));
  c.d[0] = against(rng, ex);
  c.d[1] = rng.one_in(3) ? uint32_t(rng.range(-ey, ey)) : against(rng, ey);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
