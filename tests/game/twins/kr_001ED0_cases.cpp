// Eight digits: the examples, all-zero and all-digit numbers, every count of
// leading zeros, BCD and hex digits, any attributes.
#include "tests/game/twins/text.h"

namespace {
constexpr uint32_t NUMBERS[] = {0, 0x00012345, 0x10000005, 0x99999999, 0xFFFFFFFF, 0x00000001,
                                0x00000010, 0x00000100, 0x00100000, 0x01000000, 0x00FFFFFF, 0x80000000};
}  // namespace

TWIN_CASES(001ED0, 300) {
  switch (rng.below(4)) {
    case 0: c.d[0] = rng.pick(NUMBERS); break;
    case 1: c.d[0] = rng.next() >> 4 * rng.below(8); break;
    default: {
      uint32_t digits = rng.range(0, 8), v = 0;
      for (uint32_t i = 0; i < digits; i++) v = v << 4 | rng.below(10);
      c.d[0] = v;
    }
  }
  if (rng.one_in(10)) c.d[0] = 0;
  c.a[0] = text::cell(rng, 0, 8);
  text::digit_tiles(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
