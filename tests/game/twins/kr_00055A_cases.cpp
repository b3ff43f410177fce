// Fill of 32 words and their copy: any value, at line-RAM columns and at
// any even address of line RAM, work RAM below the stack or palette RAM.
#include "tests/game/twins/video.h"

namespace {
constexpr uint32_t SPAN = LINE_COPY + 64;
constexpr uint32_t MEMORIES[][2] = {{LINE_RAM, LINE_RAM_BYTES}, {0x400000, TW_STACK - 256 - 0x400000}, {0x440000, 0x8000}};
}  // namespace

TWIN_CASES(00055A, 200) {
  uint32_t at;
  if (rng.one_in(2)) {
    at = LINE_RAM + 64 * rng.below((LINE_RAM_BYTES - SPAN) / 64 + 1);
  } else {
    const uint32_t *m = MEMORIES[rng.below(3)];
    at = m[0] + 2 * rng.below((m[1] - SPAN) / 2 + 1);
  }
  video::random_ram(c, rng, at & ~3u, 68);
  video::random_ram(c, rng, (at & ~3u) + LINE_COPY, 68);
  c.a[1] = at;
  c.d[1] = rng.next();
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
