// Large hex digits: each nibble, any bits above it, digit characters in
// and outside the font.
#include "tests/game/twins/text.h"

namespace {
constexpr char CHARACTERS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.?_ #-/@";
}  // namespace

TWIN_CASES(0024E6, 256) {
  // Sixteen distinct characters, from a random place in the list.
  uint32_t from = rng.below(sizeof CHARACTERS - 1);
  for (uint32_t d = 0; d < 16; d++) c.rom8(LARGE_DIGITS + d, uint8_t(CHARACTERS[(from + d) % (sizeof CHARACTERS - 1)]));
  c.a[0] = text::cell(rng, 2, 2);
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
