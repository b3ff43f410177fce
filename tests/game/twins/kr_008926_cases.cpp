// Credit screen: its first frame, the flash in any state, any credit
// count, handed on by the wait.
#include "tests/game/twins/fade_tasks.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/text.h"

TWIN_CASES(008926, 256) {
  static constexpr uint16_t FRAMES[] = {1, 2, 0, 0xFFFF, 0x8000};
  c.d[0] = (c.d[0] & 0xFFFF0000) | (rng.one_in(2) ? rng.pick(FRAMES) : rng.below(600));
  palette::flash(c, rng);
  c.ram16(0x402264, uint16_t(rng.one_in(2) ? rng.below(0x100) : rng.next()));
  text::rom_string(c, 0x0055B0, text::string_of(rng, 8, text::any_char));
  text::digit_tiles(c, rng);
  text::random_text_ram(c, rng);
  int a = fade::caller(c, rng, 0);
  fade::pass_on(c, rng, a + 1);
  c.sr = task::sr(rng);
}
