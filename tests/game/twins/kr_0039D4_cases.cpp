// Decode: any switch words, coin modes 0 to 3 and beyond (1 and 2 decode
// the extra switches), the state words random before.
#include "tests/game/twins/coins.h"

TWIN_CASES(0039D4, 300) {
  coin::switch_words(c, rng);
  c.ram8(COIN_MODE, uint8_t(rng.one_in(4) ? rng.next() : rng.below(4)));
}
