// Box test: points on each edge, one unit past it and well inside, on both
// sides of both axes, the most negative long.
#include "tests/game/twins/pitch_flyer.h"
#include "tests/game/twins/twin.h"

namespace {
uint32_t near(TwinRng &rng, int32_t extent) {
  int32_t v;
  switch (rng.below(4)) {
    case 0: v = extent + rng.range(-1, 1); break;
    case 1: v = rng.range(0, extent); break;
    case 2: v = rng.one_in(4) ? INT32_MIN : rng.range(0, 2 * extent + 2); break;
    default: v = extent; break;
  }
  return uint32_t(rng.one_in(2) ? -int64_t(v) : v);
}
}  // namespace

TWIN_CASES(05B18A, 200) {
  c.a[4] = 0x413C08 + 384 * rng.below(52);
  int32_t ex = rng.range(0x1000, 0x80000), ey = rng.range(0x1000, 0x80000);
  c.ram32(c.a[4] + PF_EXTENT_X, uint32_t(ex));
  c.ram32(c.a[4] + PF_EXTENT_Y, uint32_t(ey));
  c.d[0] = near(rng, ex);
  c.d[1] = near(rng, ey);
}
