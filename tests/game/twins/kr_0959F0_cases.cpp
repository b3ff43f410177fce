// Aim: either player or both targetable (ties to player 2), distances
// about 56, travel speeds at the word's edges, any random word.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(0959F0, 300) {
  uint32_t a4 = elements_cases::record(c, rng);
  reach_cases::players(c, rng, a4);
  c.ram32(a4 + RC_SPEED, uint32_t(reach_cases::speed(rng)) << 16 | rng.below(0x10000));
  c.ram32(RC_RNG, rng.next());
  trig::table(c, rng);
}
