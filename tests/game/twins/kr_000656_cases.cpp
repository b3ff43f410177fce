// Boot palette: every boot colour word random, over any tables.
#include "tests/game/twins/boot.h"

TWIN_CASES(000656, 6) {
  boot::colour_tables(c, rng);
  for (uint32_t a = BOOT_COLOURS; a < BOOT_COLOURS_END; a += 2) c.rom16(a, boot::colour(rng));
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
