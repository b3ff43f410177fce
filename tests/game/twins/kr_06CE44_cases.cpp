// The palette cycler: counts of every residue mod 4 (and their wrap), the
// six-set index at its ends, the four-set index any word, colour sets in
// RAM and a queue with room, just full or full.
#include "tests/game/twins/launcher_cases.h"
#include "tests/game/twins/palette.h"

TWIN_CASES(06CE44, 256) {
  uint32_t rec = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  static constexpr uint16_t COUNTS[] = {0, 1, 2, 3, 4, 0xFFFF, 0xFFFE, 0xFFFC, 0x7FFF};
  c.ram16(rec + PC_COUNT, rng.one_in(3) ? rng.pick(COUNTS) : uint16_t(rng.next()));
  c.ram16(rec + PC_SIX, uint16_t(rng.below(6)));
  c.ram16(rec + PC_FOUR, rng.one_in(2) ? uint16_t(rng.below(4)) : uint16_t(rng.next()));
  for (uint32_t i = 0; i < 10; i++) {
    uint32_t at = 0x40A000 + 32 * i;
    c.rom32((i < 6 ? PC_SIX_SETS + 4 * i : PC_FOUR_SETS + 4 * (i - 6)), at);
    for (uint32_t w = 0; w < 6; w++) c.ram16(at + 2 * w, palette::word(rng));
  }
  palette::tables(c, rng);
  palette::queue_for_blocks(c, rng);
}
