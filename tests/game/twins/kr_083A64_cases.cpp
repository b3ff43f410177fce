// Counted sprite: counts about 19 (draws through 18, stops at 19), -1 and
// the word's edges; the flat list with room or not.
#include "tests/game/twins/charge_gun.h"
#include "tests/game/twins/emitter_cases.h"

TWIN_CASES(083A64, 300) {
  const uint32_t r = charge_gun::record(c, rng);
  static constexpr uint16_t COUNTS[] = {0, 3, 4, 17, 18, 19, 20, 0xFFFF, 0x7FFF, 0x8000};
  c.ram16(r + OBJ_HIT_FLASH, rng.one_in(2) ? rng.pick(COUNTS) : uint16_t(rng.below(24)));
  emitter_cases::flat(c, rng, FLAT_LIST_F, FLAT_LIST_F_END);
  c.ram32(r + 100, c.d[0]);
  c.ram32(r + 104, c.d[1]);
}
