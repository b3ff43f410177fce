// Cycling clocks: slots live or idle, counters about 5.5 (which wraps to
// 0 at 6), about 5 and anywhere below, timers at 0, 1 and any.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(091BD4, 200) {
  static constexpr uint32_t COUNTERS[] = {0x00058000, 0x00057FFF, 0x00050000, 0x00048000, 0x0004FFFF,
                                          0x00000000, 0x0005FFFF, 0x00060000};
  static constexpr uint16_t TIMERS[] = {0, 0, 1, 2, 0x8000, 0xFFFF};
  uint32_t a4 = elements_cases::record(c, rng);
  for (uint32_t s = 0; s < EL_CYCLE_SLOTS; s++) {
    uint32_t at = a4 + EL_TABLE + 16 * s;
    c.ram16(at, uint16_t(rng.one_in(3) ? 0x8000 | rng.next() : rng.below(0x8000)));
    c.ram16(at + 2, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.next()));
    for (uint32_t k : {4u, 8u}) {
      uint32_t v = rng.one_in(2) ? rng.pick(COUNTERS) : uint32_t(rng.below(6)) << 16 | rng.below(0x10000);
      if (rng.one_in(16)) v = rng.below(0x80000000);
      c.ram32(at + k, v);
    }
  }
}
