// The right gun armed: its burst request set or clear under any other
// requests, the burst's first bullet at once (or none from a wrecked gun).
#include "tests/game/twins/guns_cases.h"

TWIN_CASES(046134, 300) {
  using namespace guns_cases;
  Gun g = gun(c, rng, true);
  body(c, rng, g, {});
  bullets(c, rng);
  uint8_t requests = uint8_t(rng.next());
  c.ram8(g.boss + GN_ATTACKS, rng.one_in(2) ? uint8_t(requests | 2) : uint8_t(requests & ~2));
}
