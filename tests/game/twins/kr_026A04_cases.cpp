// Power flashes of either player at every laser level and timer phase, the
// timer at 0 and negative, the palette queue empty, with room for some of
// the fourteen entries or full.
#include "tests/game/twins/levels_cases.h"
#include "tests/game/twins/palette.h"

TWIN_CASES(026A04, 250) {
  static constexpr uint16_t TIMERS[] = {0, 1, 2, 3, 4, 89, 0x7FFF, 0x8000, 0xFFFF};
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  levels::count_tables(c, rng);
  c.ram16(a4 + PL_LASER_LEVEL, levels::laser_level(rng));
  c.ram16(a4 + PL_POWER_FLASH, rng.one_in(2) ? rng.pick(TIMERS) : uint16_t(rng.below(90)));
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
  // Each level's row: its thirteen single colours and its block of five in
  // work RAM.
  for (uint32_t table : {0x026AA8u, 0x026AC8u}) {
    for (uint32_t level = 0; level < 4; level++) {
      uint32_t singles = 0x405000 + 2 * rng.below(0x800), block = 0x406000 + 2 * rng.below(0x800);
      c.rom32(table + 8 * level, singles);
      c.rom32(table + 8 * level + 4, block);
      for (uint32_t i = 0; i < 13; i++) c.ram16(singles + 2 * i, palette::word(rng));
      for (uint32_t i = 0; i < 5; i++) c.ram16(block + 2 * i, palette::word(rng));
    }
  }
}
