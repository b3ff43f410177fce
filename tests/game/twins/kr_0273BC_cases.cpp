// Shots fired by either player at every strength and above: slots full,
// empty or in between, the counter wrapping the animation step, the sound
// skipped when player 2 repeats player 1's strength.
#include "tests/game/twins/shots_cases.h"

TWIN_CASES(0273BC, 300) {
  bool second = rng.one_in(2);
  c.d[3] = (rng.next() & 0xFFFF0000) | (second ? uint16_t(1 + rng.below(0xFFFF)) : 0);
  uint16_t s = shots::strength(rng);
  c.d[2] = (rng.next() & 0xFFFF0000) | s;
  shots::firing(c, rng, second, s);
}
