// Notice text: region words of each of the three choices (0 with the
// first, 4 with the third), texts of any length that fits after its call,
// empty ones among them.
#include "tests/game/twins/text.h"
#include "tests/game/twins/title.h"

namespace {

// A text at `at` that ends (NUL included) at least 8 bytes before `end`.
void notice_text(TwinCase &c, TwinRng &rng, uint32_t at, uint32_t end) {
  uint32_t room = end - at - 8;
  uint32_t n = rng.one_in(8) ? (rng.one_in(2) ? 0 : room - 1) : rng.below(room);
  for (uint32_t i = 0; i < n; i++) c.rom8(at + i, text::any_char(rng));
  c.rom8(at + n, 0);
}

}  // namespace

TWIN_CASES(0ABC8C, 200) {
  static constexpr uint16_t REGIONS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFFFF, 0xFFFE, 0x8000};
  c.rom16(REGION_WORD, rng.one_in(4) ? uint16_t(rng.next()) : rng.pick(REGIONS));
  notice_text(c, rng, NOTICE_FIRST, NOTICE_SECOND);
  notice_text(c, rng, NOTICE_SECOND, NOTICE_THIRD);
  notice_text(c, rng, NOTICE_THIRD, NOTICE_LAST);
  notice_text(c, rng, NOTICE_LAST, NOTICE_END);
  text::random_text_ram(c, rng);
}
