// The edge stream's runs: from the left (mode 1) or the right (any other
// mode byte), the last child, none counted (the count wraps), and any.
#include "tests/game/twins/generators_cases.h"

TWIN_CASES(03F9B2, 300) {
  generators_cases::row_generator(c, rng, uint8_t(rng.below(128)), true);
  static constexpr uint8_t MODES[] = {1, 2, 0, 3, 0x81, 0xFF};
  c.ram8(c.a[4] + GEN_MODE, rng.one_in(4) ? uint8_t(rng.next()) : rng.pick(MODES));
}
