// Set-up: every difficulty row, both bits of both spawn bytes, headings
// whose direction byte is 0, 127 (0xFFFF) or any.
#include "tests/game/twins/reach_cases.h"

TWIN_CASES(09538C, 200) {
  uint32_t a4 = elements_cases::record(c, rng);
  uint32_t level = rng.below(16);
  c.ram16(RC_DIFFICULTY, uint16_t(level));
  c.ram8(a4 + RC_SPAWN_A, uint8_t(rng.next()));
  c.ram8(a4 + RC_SPAWN_B, uint8_t(rng.next()));
  static constexpr uint16_t HEADINGS[] = {0xFFFF, 0x0000, 0x01FF, 0x0200, 0x8000, 0x7FFF};
  uint32_t row = RC_ROWS + RC_ROW_BYTES * level;
  for (uint32_t i = 0; i < RC_ROW_BYTES; i += 2) c.rom16(row + i, uint16_t(rng.next()));
  for (uint32_t i : {8u, 10u})
    if (rng.one_in(2)) c.rom16(row + i, rng.pick(HEADINGS));
  c.rom32(RC_SPEEDS, rng.next());
  c.rom32(RC_SPEEDS + 4, rng.next());
  for (uint32_t s = 0; s < RC_SLOT_COUNT; s++)
    for (uint32_t i = 0; i < RC_SLOT_SIZE; i += 2) c.ram16(a4 + RC_SLOTS + RC_SLOT_SIZE * s + i, uint16_t(rng.next()));
}
