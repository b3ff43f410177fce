// Lives displays of either player from 1 life (no reserve) through the
// four icons to the counted displays, two digits up to 0xFF and beyond.
#include "tests/game/twins/hud_cases.h"

TWIN_CASES(0260E4, 200) {
  static constexpr uint16_t LIVES[] = {1, 2, 5, 6, 7, 0x11, 0x100, 0x101, 0x106, 0x7FFF};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram16(a4 + PL_LIVES, rng.one_in(2) ? rng.pick(LIVES) : uint16_t(rng.range(1, 40)));
  text::digit_tiles(c, rng);
  text::random_text_ram(c, rng);
}
