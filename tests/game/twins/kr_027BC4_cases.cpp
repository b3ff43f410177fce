// The sparks queued with the ground scroll on both sides of -512, on a
// list empty, with room or full.
#include "tests/game/twins/group_cases.h"
#include "tests/game/twins/sparks.h"

TWIN_CASES(027BC4, 150) {
  static constexpr int32_t DY[] = {-513, -512, -511, 0, 1, 0x7FFFFFFF, -0x7FFFFFFF - 1};
  c.ram32(SPARK_SCROLL_DY, uint32_t(rng.one_in(2) ? rng.pick(DY) : rng.range(-0x1000, 0x1000)));
  group::list(c, rng);
}
