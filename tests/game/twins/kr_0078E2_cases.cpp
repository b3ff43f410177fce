// The top score: zero, small, all digits, and any BCD or hex long.
#include "tests/game/twins/text.h"

namespace {
constexpr uint32_t TOP_SCORE = 0x4022FA;
constexpr uint32_t SCORES[] = {0, 0x00000050, 0x00012345, 0x10000005, 0x99999999, 0x00500000};
}  // namespace

TWIN_CASES(0078E2, 256) {
  c.ram32(TOP_SCORE, rng.one_in(3) ? rng.pick(SCORES) : rng.next() >> 4 * rng.below(8));
  text::digit_tiles(c, rng);
  text::random_text_ram(c, rng);
  c.sr = uint16_t(0x2700 | rng.below(32));
}
