// The bay frames: every bay idle or in any of its eight states, held or
// not, variant or not, so that all four tables are read at both ends.
#include "tests/game/twins/launcher_cases.h"

TWIN_CASES(06A8EE, 256) {
  uint32_t rec = launcher_cases::launcher(c, rng);
  for (uint32_t w = 0; w < 32; w++) c.rom16(BAY_FRAMES + 2 * w, uint16_t(rng.next()));
  bool idle = rng.one_in(8);
  for (uint32_t i = 0; i < 4; i++) {
    uint32_t b = launcher_cases::bay(rec, i);
    uint16_t s = idle || rng.one_in(4) ? 0 : uint16_t(rng.range(1, 8));
    c.ram16(b + BAY_STATE, s);
    c.ram16(b + BAY_HOLD, launcher_cases::flag_word(rng));
    c.ram16(b + BAY_VARIANT, launcher_cases::flag_word(rng));
    c.ram16(b + BAY_FRAME, uint16_t(rng.next()));
  }
}
