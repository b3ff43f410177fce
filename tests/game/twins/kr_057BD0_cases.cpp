// Frame choice: every word at +102 (all four frame steps under any other
// bits), random registers for the kept high words.
#include "tests/game/twins/large_enemy.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(057BD0, 64) {
  c.a[4] = 0x413008 + 768 * rng.below(4);
  c.ram16(c.a[4] + LE_FRAME_BITS, uint16_t(rng.next()));
}
