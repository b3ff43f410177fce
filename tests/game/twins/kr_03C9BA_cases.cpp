// Bullet queueing: flat list F with room, just full and past its end.
#include "tests/game/twins/bullets.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(03C9BA, 100) {
  constexpr uint32_t END = 0x407F7C;
  static constexpr int32_t ENDS[] = {-40, -20, -2, 0, 2};
  uint32_t first = FLAT_LIST_F + 6;
  c.ram32(FLAT_LIST_F, rng.one_in(2) ? uint32_t(int32_t(END) + rng.pick(ENDS)) : first + 20 * rng.below(128));
  c.ram16(FLAT_LIST_F + 4, uint16_t(rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
