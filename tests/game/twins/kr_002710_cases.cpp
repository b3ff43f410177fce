// Playfield 3 set-up: over random playfield and line RAM, flipped or not.
#include "tests/game/twins/video.h"

TWIN_CASES(002710, 12) {
  video::screen_flip(c, rng);
  video::random_playfield(c, rng, 3);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
