// Per-frame coin step on the frames it completes: coins disabled, or coin
// switches up, held (jam counting) or just pressed, credits 0 to 9 either
// side of the lockout.
#include "tests/game/twins/coins.h"

TWIN_CASES(003450, 300) {
  coin::idle_step(c, rng);
  coin::SwitchWords w = coin::unreleased_switches(rng);
  c.ram16(SWITCH_PREVIOUS, w.before);
  c.ram16(SWITCH_WORD, w.now);
}
