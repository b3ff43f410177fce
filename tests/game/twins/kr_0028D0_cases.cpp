// Layer scroll shadows reset, over any shadows.
#include "tests/game/twins/video.h"

TWIN_CASES(0028D0, 16) {
  c.sr = uint16_t(0x2000 | rng.below(0x800));
}
