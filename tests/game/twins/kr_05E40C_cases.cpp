// Sway offsets: the counter about the steps of 64 and its sign, the table
// any.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(05E40C, 64) {
  const uint32_t rec = carrier(c, rng, true);
  static constexpr uint16_t COUNTS[] = {0, 63, 64, 1023, 1024, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(rec + HC_SWAY, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.next()));
  words(c, rng, HC_SWAY_TABLE, 64, -0x8000, 0x7FFF);
}
