// Depth move: depths around 0xDE00 and 0x10000 and beyond, speeds around
// 1024 and around the 64 the brake takes, the start at depth 0.
#include "tests/game/twins/twin.h"

TWIN_CASES(059BCE, 200) {
  static constexpr int32_t DEPTHS[] = {0, 0xDDFF, 0xDE00, 0xDE01, 0xFFFF, 0x10000, 0x10001, -0x10000, 0x7FFF0000};
  static constexpr int32_t SPEEDS[] = {0, 63, 64, 65, 1023, 1024, 1025, 960, -64};
  c.a[4] = 0x413C08 + 384 * rng.below(52);
  int32_t z = rng.one_in(2) ? rng.pick(DEPTHS) : rng.range(-0x20000, 0x20000);
  int32_t v = rng.one_in(2) ? rng.pick(SPEEDS) : rng.range(-2000, 2000);
  c.ram32(c.a[4] + 16, uint32_t(z));
  c.ram32(c.a[4] + 32, uint32_t(v));
}
