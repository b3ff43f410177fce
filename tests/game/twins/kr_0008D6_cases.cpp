// Line RAM set-up: any set-up bytes and words, bytes all below 0x10 now
// and then (the columns then step by 0x400), over random line RAM,
// flipped or not.
#include "tests/game/twins/video.h"

TWIN_CASES(0008D6, 24) {
  video::screen_flip(c, rng);
  bool small = rng.one_in(3);
  for (uint32_t k = 0; k < 8; k++) c.rom8(0x000A34 + k, uint8_t(small ? rng.below(0x10) : rng.next()));
  for (uint32_t a = 0x000A3C; a < 0x000A7C; a += 2) c.rom16(a, uint16_t(rng.next()));
  video::random_ram(c, rng, LINE_RAM, 0x1000);
  video::random_ram(c, rng, 0x624000, 0x8000);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
