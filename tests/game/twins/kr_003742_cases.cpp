// Service coin: released or not, below 9 credits or at 9 (nothing at all
// then), its message kept or dropped by the ring.
#include "tests/game/twins/coins.h"

TWIN_CASES(003742, 300) {
  c.ram16(SERVICE_STATE, rng.one_in(2) ? coin::RELEASED : coin::state_other_than(rng, coin::RELEASED));
  c.ram16(CREDITS, coin::credits(rng));
  coin::pending(c, rng);
}
