// Power-downs at the floors (shot level 0 and 0x81, laser level 0) and
// above them, the random word any.
#include "tests/game/twins/ship.h"

TWIN_CASES(02693E, 200) {
  static constexpr uint8_t SHOT[] = {0, 1, 2, 0x7F, 0x80, 0x81, 0xFF};
  static constexpr uint16_t LASER[] = {0, 1, 3, 0x7FFF, 0x8000, 0x8001};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram8(a4 + PL_SHOT_LEVEL, rng.one_in(2) ? rng.pick(SHOT) : uint8_t(rng.next()));
  c.ram8(a4 + PL_SHOT_LEVEL + 1, uint8_t(rng.next()));
  c.ram16(a4 + PL_LASER_LEVEL, rng.one_in(2) ? rng.pick(LASER) : uint16_t(rng.below(8)));
  c.ram32(RNG_STATE_WORD, rng.next());
}
