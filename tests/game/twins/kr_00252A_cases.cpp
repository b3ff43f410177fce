// One large character: every class of the font, its edges and the bytes
// next to them, blanks, any attribute and any high word of d1 and d2.
#include "tests/game/twins/text.h"

TWIN_CASES(00252A, 300) {
  c.d[1] = (c.d[1] & 0xFFFFFF00) | text::large_char(rng);
  c.a[0] = text::cell(rng, 2, 2);
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
