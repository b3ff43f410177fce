// Drifting layer frame: the shadow at, below and above 768 pixels, and no
// band due after the update.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014A2A, 300) {
  static constexpr int16_t SHADOWS[] = {767, 768, 769, -1, 0x7FFF};
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::ALL_COMMANDS, 176, nullptr, false});
  int16_t shadow = rng.one_in(3) ? rng.pick(SHADOWS) : int16_t(rng.range(-0x8000, 767));
  c.ram16(0x4000B4, uint16_t(shadow));
}
