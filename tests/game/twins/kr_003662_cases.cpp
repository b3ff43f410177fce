// Coin switch of slot 1: a coin (counted, a credit group completed or
// not, the credits stopping at 9, its message kept or dropped by the
// ring) or none, the jam check either way.
#include "tests/game/twins/coins.h"

TWIN_CASES(003662, 300) {
  coin::slot(c, rng, COIN_STATE_1, COIN_JAM, rng.one_in(2));
  coin::credit_group(c, rng, COIN_COUNT_1, COINAGE_1);
  coin::pending(c, rng);
}
