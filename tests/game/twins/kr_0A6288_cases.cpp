// The message: characters of each class of the large font and outside it.
#include "tests/game/twins/presentation.h"
#include "tests/game/twins/text.h"

TWIN_CASES(0A6288, 200) {
  for (uint32_t i = 0; i < 9; i++) c.rom8(SCREEN_MESSAGE + i, text::large_char(rng));
  text::large_font(c, rng);
  text::random_text_ram(c, rng);
}
