// Hatch set-up: difficulties about 15 (c = 0) and 16 (c negative, the
// arithmetic shift), the worked 0, any word; the record's other bytes any.
#include "tests/game/twins/hatch_carrier_cases.h"

using namespace hatch_carrier_cases;

TWIN_CASES(060AE2, 64) {
  const uint32_t rec = carrier(c, rng, true);
  hatches(c, rng, rec);
  static constexpr uint16_t LEVELS[] = {0, 15, 16, 17, 12, 1, 0xFFFF, 0x8000, 0x5555};
  c.ram16(HC_DIFFICULTY, rng.one_in(2) ? rng.pick(LEVELS) : uint16_t(rng.below(48)));
}
