// Colour cycles: window A at every index, from 0 (wrapping to 28 and a
// half) and at whole and half steps, window B at every index, 4 and a half
// wrapping to 0; the queue with room for both, one or none.
#include "tests/game/twins/arm_parts_cases.h"

TWIN_CASES(094148, 200) {
  static constexpr uint16_t HALVES[] = {0, 0x8000, 0x7FFF, 0xFFFF};
  uint32_t a4 = arm_parts::record(c, rng).a4;
  arm_parts::palette_queue(c, rng);
  arm_parts::colour_rows(c, rng, 0x09419E, 0x094204);
  auto low = [&]() { return uint32_t(rng.one_in(2) ? rng.pick(HALVES) : uint16_t(rng.next())); };
  c.ram32(a4 + 108, rng.below(29) << 16 | low());
  c.ram32(a4 + 112, rng.below(5) << 16 | low());
}
