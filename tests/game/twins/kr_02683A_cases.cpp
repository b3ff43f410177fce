// Colour cycle steps of either player from every count (wrapping at 255),
// any palette offset, the queue with room or full.
#include "tests/game/twins/hud_cases.h"
#include "tests/game/twins/palette.h"

TWIN_CASES(02683A, 200) {
  bool second;
  uint32_t a4 = ship::pick_player(c, rng, second);
  c.ram8(a4 + PL_HUD_COLOUR_COUNT, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 8; i++) c.rom16(0x026862 + 2 * i, palette::word(rng));
  palette::tables(c, rng);
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS, 12));
}
