// Inline large strings: empty, odd and even lengths, every character class
// and bytes outside the font.
#include "tests/game/twins/text.h"

TWIN_CASES(0024C2, 300) {
  std::string s = text::string_of(rng, 24, text::large_char);
  text::inline_string(c, rng, s);
  c.a[0] = text::cell(rng, 2, 2 * uint32_t(s.size()));
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
