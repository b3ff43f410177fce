// The launcher's speed: no bay in state 1 (and state words that only look
// like it), or the first of them anywhere, at full or half speed, with
// speeds of both signs and odd ones for the halving.
#include "tests/game/twins/launcher_cases.h"

TWIN_CASES(06A8B8, 256) {
  uint32_t rec = launcher_cases::launcher(c, rng);
  uint32_t first = rng.below(5);  // 4: none
  for (uint32_t i = 0; i < 4; i++) {
    uint16_t s = launcher_cases::bay_state(rng);
    if (i < first && s == 1) s = rng.one_in(2) ? 0 : 0x0101;
    if (i == first) s = 1;
    c.ram16(launcher_cases::bay(rec, i) + BAY_STATE, s);
  }
  static constexpr uint32_t SPEEDS[] = {0, 1, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x301, 0xFFFFFCFF};
  for (uint32_t i = 0; i < 4; i++) c.rom32(BAY_SPEEDS + 4 * i, rng.one_in(3) ? rng.pick(SPEEDS) : rng.next());
  c.ram16(rec + LN_FULL_SPEED, launcher_cases::flag_word(rng));
  c.ram32(rec + OBJ_VEL_X, rng.next());
}
