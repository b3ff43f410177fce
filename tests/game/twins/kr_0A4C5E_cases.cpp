// One letter: any byte of the font or not, under any attribute.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4C5E, 200) {
  c.a[1] = ranking::locals(c, rng, rng.next(), text::cell(rng, 2, 2));
  c.a[4] = 0x40C000 + rng.below(0x1000);
  c.ram8(c.a[4], text::large_char(rng));
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
