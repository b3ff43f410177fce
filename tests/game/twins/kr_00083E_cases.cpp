// Sprite bank headers: over random bank starts and bank variables, flipped
// or not.
#include "tests/game/twins/video.h"

TWIN_CASES(00083E, 32) {
  video::screen_flip(c, rng);
  video::random_ram(c, rng, SPRITE_RAM, 0x40);
  video::random_ram(c, rng, SPRITE_BANK_2, 0x40);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
