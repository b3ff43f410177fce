// Blink: the flag set or clear, the countdown at the toggle, just past it
// or anywhere, the queue with room or without.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4C70, 256) {
  c.a[1] = ranking::locals(c, rng, rng.next(), rng.next());
  ranking::queue(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
