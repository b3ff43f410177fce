// Drifting layer program: its first band of every command and every writer
// kind, or no band when the layer ends at once at 768 pixels.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(014A04, 300) {
  static constexpr int16_t SHADOWS[] = {767, 768, 769, -1, 0x7FFF};
  program_cases::Space s;
  program_cases::init(c, rng, 0x0108, 0x4000 - 104);
  band_cases::layout(c, rng, s, band_cases::ALL_COMMANDS, 0x014A50);
  int16_t shadow = rng.one_in(3) ? rng.pick(SHADOWS) : int16_t(rng.range(-0x8000, 767));
  c.ram16(0x4000B4, uint16_t(shadow));
}
