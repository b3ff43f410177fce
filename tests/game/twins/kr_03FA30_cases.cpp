// The random stream's runs: the random word at its ends and anywhere, the
// last child and more to come.
#include "tests/game/twins/generators_cases.h"

TWIN_CASES(03FA30, 300) {
  generators_cases::row_generator(c, rng, 3, true);
  c.ram8(c.a[4] + GEN_MODE, 3);
  static constexpr uint16_t WORDS[] = {0, 7, 8, 0x7FFF, 0x8000, 0xFFFF};
  if (rng.one_in(3)) c.ram16(GEN_RNG_WORD, rng.pick(WORDS));
}
