// Coin switch of slot 2: a coin (counted, a credit group completed or
// not, the credits stopping at 9, its message kept or dropped by the
// ring) or none, the jam check either way.
#include "tests/game/twins/coins.h"

TWIN_CASES(00369A, 300) {
  coin::slot(c, rng, COIN_STATE_2, COIN_JAM + 1, rng.one_in(2));
  coin::credit_group(c, rng, COIN_COUNT_2, COINAGE_2);
  coin::pending(c, rng);
}
