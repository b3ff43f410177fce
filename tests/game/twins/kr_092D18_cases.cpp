// Trail end: on the plane with no, one or many live points (the live words
// alone; the other words of the points any), or off it either way.
#include "tests/game/twins/elements_cases.h"

TWIN_CASES(092D18, 150) {
  static constexpr uint32_t DEPTHS[] = {1, 0xFFFFFFFF, 0x100, 0x80000000};
  uint32_t a4 = elements_cases::record(c, rng);
  c.ram32(a4 + EL_POS_Z, rng.one_in(3) ? rng.pick(DEPTHS) : 0);
  uint32_t pattern = rng.below(6), one = rng.below(EL_TRAIL_POINTS);
  for (uint32_t p = 0; p < EL_TRAIL_POINTS; p++) {
    uint32_t at = a4 + EL_TABLE + 8 * p;
    c.ram32(at, rng.next());
    bool live = pattern == 1 ? p == one : pattern == 0 ? false : rng.one_in(pattern);
    c.ram16(at + 4, live ? uint16_t(rng.one_in(3) ? 0x8000 : 1 + rng.below(0xFFFF)) : 0);
    c.ram16(at + 6, uint16_t(rng.next()));
  }
  c.ram16(a4 + EL_SPAWN_WORD, uint16_t(rng.next()));
}
