// The blank area: nothing to choose but the registers it keeps and the
// text RAM around it.
#include "tests/game/twins/text.h"

TWIN_CASES(00948E, 32) {
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
