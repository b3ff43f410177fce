// Font upload: a random font over random character RAM.
#include "tests/game/twins/boot.h"
#include "tests/game/twins/video.h"

TWIN_CASES(000824, 6) {
  for (uint32_t i = 0; i < FONT_LONGS; i++) c.rom32(FONT_ROM + 4 * i, rng.next());
  video::random_ram(c, rng, FONT_RAM, 4 * FONT_LONGS);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
