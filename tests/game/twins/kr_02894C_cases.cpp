// Pop-up table clear: any table and colours, the palette queue with room
// for all six colours, some or none.
#include "tests/game/twins/palette.h"
#include "tests/game/twins/popups.h"
#include "tests/game/twins/twin.h"

TWIN_CASES(02894C, 200) {
  palette::tables(c, rng);
  for (uint32_t i = 0; i < 6; i++) c.rom16(POPUP_PALETTE + 2 * i, palette::word(rng));
  for (uint32_t s = 0; s < POPUP_SLOTS; s++) c.ram16(POPUPS + POPUP_BYTES * s, uint16_t(rng.next()));
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS, 6 * 12));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
