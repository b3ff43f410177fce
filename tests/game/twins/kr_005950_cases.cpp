// Screen flash: no count, bit 15 set (0x8000 among them), counts 1 to 3
// and above, over a queue with room or full; colours of any value.
#include "tests/game/twins/palette.h"

namespace {
constexpr uint32_t FLASH_COUNT = 0x40230E;
constexpr uint32_t FLASH_COLOURS = 0x598E;
}  // namespace

TWIN_CASES(005950, 256) {
  palette::tables(c, rng);
  for (uint32_t at = FLASH_COLOURS; at < FLASH_COLOURS + 8; at += 2) c.rom16(at, palette::word(rng));
  static constexpr uint16_t EDGES[] = {0, 1, 2, 3, 4, 5, 0x7FFF, 0x8000, 0xFFFF};
  c.ram16(FLASH_COUNT, rng.one_in(3) ? uint16_t(rng.next()) : rng.pick(EDGES));
  c.ram16(0x4000C8, uint16_t(rng.next()));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS, 12));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
