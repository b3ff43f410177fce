// Name-entry palette: the queue with room for all nine blocks, some or none.
#include "tests/game/twins/ranking.h"

TWIN_CASES(0A4600, 128) {
  palette::tables(c, rng);
  ranking::colour_tables(c, rng);
  c.ram8(PALETTE_QUEUE_BUSY, uint8_t(rng.one_in(2) ? 0 : rng.next()));
  c.ram32(PALETTE_QUEUE_PTR, palette::append_at(rng, QUEUE_LAST_COLOURS - 4 * 14 * 9, 68 * 9));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
