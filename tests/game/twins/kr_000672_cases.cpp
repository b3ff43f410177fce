// One colour: any word and the edges of each component, from work RAM or
// ROM, into palette RAM or work RAM, over tables of any entries.
#include "tests/game/twins/boot.h"

TWIN_CASES(000672, 256) {
  boot::colour_tables(c, rng);
  uint16_t w = boot::colour(rng);
  if (rng.one_in(2)) {
    c.a[1] = BOOT_COLOURS + 2 * rng.below((BOOT_COLOURS_END - BOOT_COLOURS) / 2);
    c.rom16(c.a[1], w);
  } else {
    c.a[1] = 0x400000 + 2 * rng.below(0x7F00);
    c.ram16(c.a[1], w);
  }
  c.a[0] = rng.one_in(4) ? 0x400000 + 2 * rng.below(0x7F00) + 0x10000 : PALETTE_RAM + 4 * rng.below(0x2000);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
