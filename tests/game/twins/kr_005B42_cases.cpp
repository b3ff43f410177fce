// Fixed colour blocks: random blocks over any tables, any registers kept.
#include "tests/game/twins/boot.h"

TWIN_CASES(005B42, 64) {
  boot::colour_tables(c, rng);
  for (uint32_t a = 0x005B82; a < 0x005BDC; a += 2) c.rom16(a, boot::colour(rng));
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
