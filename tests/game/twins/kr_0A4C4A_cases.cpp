// Backspace: any cursor cell with a character cell before it.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4C4A, 128) {
  c.a[1] = ranking::locals(c, rng, text::cell(rng, LARGE_ROW + 2, 1), rng.next());
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
