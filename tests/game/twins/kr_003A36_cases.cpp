// Switch state: every bit of the words, each of the four states, into the
// state words or any word of work RAM.
#include "tests/game/twins/coins.h"

TWIN_CASES(003A36, 300) {
  c.d[3] = rng.below(16);
  uint32_t m = 1u << c.d[3];
  // The bit's two values chosen, the other bits random.
  c.d[0] = (c.d[0] & ~m) | (rng.one_in(2) ? m : 0);
  c.d[1] = (c.d[1] & ~m) | (rng.one_in(2) ? m : 0);
  c.a[0] = rng.one_in(2) ? SWITCH_STATE + 2 * rng.below(SWITCH_STATES) : 0x400000 + 2 * rng.below(0xF000);
}
