// Layer enable bits: over control shadows with the bits set, clear or any.
#include "tests/game/twins/video.h"

TWIN_CASES(002884, 64) {
  video::layer_controls(c, rng);
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
