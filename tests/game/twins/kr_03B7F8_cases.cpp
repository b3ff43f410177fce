// Zoomed depth step: zoom bases of the zoom words, of quotients 0, 1, 256,
// 257 and negative at the object's depth, or any long (quotients past a
// word among them), depths within and beyond the zoom word, either motion
// routine, the script's end now and then.
#include "tests/game/twins/effects.h"

TWIN_CASES(03B7F8, 300) {
  static constexpr int32_t QUOTIENTS[] = {0, 1, 2, 255, 256, 257, -1, 0x7FFF};
  const uint32_t at = effects::scripted(c, rng);
  const uint32_t z = effects::in_depth(c, rng, at);
  const int32_t divisor = int16_t(uint16_t((z >> 8) + 256));
  uint32_t base;
  switch (rng.below(3)) {
    case 0: base = uint32_t(int32_t(int16_t(uint16_t(effects::zoom_word(rng) + 256)))) << 8; break;
    case 1: {
      int32_t q = rng.pick(QUOTIENTS);
      int32_t r = divisor > 1 && q > 0 ? rng.range(0, divisor - 1) : 0;
      base = uint32_t(q * divisor + r);
      break;
    }
    default: base = rng.next();
  }
  c.ram32(at + FX_ZOOM_BASE, base);
  c.ram32(at + FX_MOTION, rng.one_in(2) ? PLAIN_MOTION : DAMPED_MOTION);
}
