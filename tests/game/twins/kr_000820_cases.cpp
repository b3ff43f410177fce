// Long copy: one long to a few thousand, from ROM or RAM to RAM, with the
// destination over the source a few longs ahead (the copy then repeats
// them), and D0's upper word random.
#include "tests/game/twins/twin.h"

namespace {
constexpr uint32_t WORK_RAM = 0x400000;
constexpr uint32_t BELOW_STACK = TW_STACK - 256;
}  // namespace

TWIN_CASES(000820, 256) {
  uint32_t longs = rng.one_in(8) ? 1 : uint32_t(rng.range(2, rng.one_in(4) ? 4096 : 64));
  uint32_t bytes = 4 * longs;
  uint32_t dest = WORK_RAM + 2 * rng.below((BELOW_STACK - WORK_RAM - bytes) / 2);
  uint32_t src;
  switch (rng.below(4)) {
    case 0: src = 2 * rng.below(0x80000); break;
    case 1: src = dest > WORK_RAM + 64 ? dest - 4 * (1 + rng.below(8)) : dest; break;
    default: src = WORK_RAM + 2 * rng.below((BELOW_STACK - WORK_RAM - bytes) / 2); break;
  }
  if (rng.one_in(3)) dest = 0x440000 + 4 * rng.below((0x8000 - bytes) / 4 + 1);
  c.a[1] = dest;
  c.a[2] = src;
  c.d[0] = (rng.next() & 0xFFFF0000) | (longs - 1);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
