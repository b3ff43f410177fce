// The tick at depth: above and at the shadow's depth limit (0x7F00), every
// sprite set (banking, poses with and without bit 2, the heading's frame,
// the alternative sets), the flash running or out, lasers locked or not;
// the fighter stays on the screen, where this routine gives up.
#include "tests/game/twins/fighter_cases.h"

TWIN_CASES(0409BA, 300) {
  static constexpr uint32_t DEPTHS[] = {0x7F00, 0x7F01, 0x8100, 0, 0x3F00};
  uint32_t z = rng.one_in(2) ? rng.pick(DEPTHS) : uint32_t(rng.range(0, 0x10000));
  fighter_cases::fighter(c, rng, z, true);
}
