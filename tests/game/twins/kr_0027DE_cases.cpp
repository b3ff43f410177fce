// Column fill: any value, into the columns of line RAM (now and then one
// that starts at any even line) over random lines, flipped or not.
#include "tests/game/twins/video.h"

TWIN_CASES(0027DE, 200) {
  video::screen_flip(c, rng);
  uint32_t columns = (LINE_RAM_BYTES - LINE_COPY) / LINE_COLUMN_BYTES;
  uint32_t column = LINE_RAM + LINE_COLUMN_BYTES * rng.below(columns);
  if (rng.one_in(6) && column > LINE_RAM) column -= 2 * (1 + rng.below(LINE_COLUMN_BYTES / 2 - 1));
  video::random_ram(c, rng, column, LINE_COLUMN_BYTES);
  video::random_ram(c, rng, column + LINE_COPY, LINE_COLUMN_BYTES);
  c.a[0] = column;
  c.d[0] = rng.one_in(8) ? uint32_t(rng.pick({0x0000, 0x003F, 0xFFFF})) : rng.next();
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
