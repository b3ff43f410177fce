// Queue reset: over a pointer anywhere, the queue's bytes untouched.
#include "tests/game/twins/palette.h"

TWIN_CASES(002B28, 16) {
  c.ram32(PALETTE_QUEUE_PTR, PALETTE_QUEUE + 4 * rng.below((PALETTE_QUEUE_END - PALETTE_QUEUE) / 4 + 1));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
