// Closed covers: offsets either side and past a byte, the carrier in depth
// or on the plane, the lists about full.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(064206, 200) {
  const uint32_t rec = carrier(c, rng, rng.one_in(3));
  static constexpr int16_t FAR[] = {127, 128, -129, 0x7FFF, -0x8000};
  for (uint32_t n = 0; n < 8; n++) {
    c.rom16(HC_COVER_DX + 2 * n, uint16_t(rng.one_in(8) ? rng.pick(FAR) : int16_t(rng.range(-100, 100))));
    c.rom16(HC_COVER_DY + 2 * n, uint16_t(rng.one_in(8) ? rng.pick(FAR) : int16_t(rng.range(-40, 40))));
  }
  lists(c, rng, int32_t(read32(c, rec + HC_POS_Z) + 256));
}
