// Video initialisation: over random video memories (the sprite banks past
// the 16 KB it clears included), with random line set-up, first colours,
// video register bases and font in ROM, flipped or not.
#include "tests/game/twins/boot.h"
#include "tests/game/twins/video.h"

TWIN_CASES(000D06, 8) {
  video::screen_flip(c, rng);
  video::random_ram(c, rng, PLAYFIELD_RAM, 4 * PLAYFIELD_BYTES);
  video::random_ram(c, rng, 0x61C000, 0x2000);  // text RAM
  video::random_ram(c, rng, FONT_RAM, 4 * FONT_LONGS);
  for (uint32_t bank : {SPRITE_RAM, SPRITE_BANK_2}) video::random_ram(c, rng, bank, 0x4000 + 0x40);
  video::random_ram(c, rng, LINE_RAM, LINE_RAM_BYTES);
  video::random_ram(c, rng, PALETTE_RAM, 0x100);
  for (uint32_t a = 0x000A34; a < 0x000A7C; a += 2) c.rom16(a, uint16_t(rng.next()));
  for (uint32_t a = 0x000D3A; a < 0x000D9E; a += 2) c.rom16(a, uint16_t(rng.next()));
  for (uint32_t i = 0; i < FONT_LONGS; i++) c.rom32(FONT_ROM + 4 * i, rng.next());
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
