// Word and digit: the state 0 or not, any characters, the digits 0 to 9
// and D6 of any low byte (the sum wraps in the byte).
#include "tests/game/twins/presentation.h"
#include "tests/game/twins/text.h"

TWIN_CASES(0A6764, 200) {
  uint32_t a2 = presentation::locals(c, rng);
  c.ram16(a2 + SCREEN_STATE, presentation::state(rng));
  for (uint32_t i = 0; i < 5; i++) c.rom8(SCREEN_WORD + i, uint8_t(rng.next()));
  c.d[6] = rng.one_in(2) ? rng.next() : (rng.next() & 0xFFFFFF00) | rng.below(10);
  text::random_text_ram(c, rng);
}
