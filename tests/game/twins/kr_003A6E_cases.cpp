// Jam check of coin slot 2: held (the count going up, short of the coin
// error), or any other state (the count cleared).
#include "tests/game/twins/coins.h"

TWIN_CASES(003A6E, 200) {
  uint16_t state = uint16_t(rng.below(4));
  c.ram16(COIN_STATE_2, state);
  c.ram8(COIN_JAM + 1, coin::jam(rng, state));
}
