// Rate sets 0..7, each its own rows in free ROM past the table, at the
// difficulty levels 0..7.
#include "tests/game/twins/rotor.h"

TWIN_CASES(099102, 200) {
  rotor::body(c, rng);
  const uint16_t n = uint16_t(rng.below(8));
  const uint16_t level = uint16_t(rng.below(8));
  c.d[0] = (rng.next() & 0xFFFF0000) | n;
  c.ram16(RT_DIFFICULTY, level);
  const uint32_t rows = RT_RATE_TABLE + 0x30 + 2 * rng.below(0x60);
  c.rom32(RT_RATE_TABLE + 4 * n, rows);
  for (uint32_t i = 0; i < 4; i++) c.rom16(rows + 8 * level + 2 * i, uint16_t(rng.next()));
}
