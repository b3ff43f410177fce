// Colour cycling: the sub-counter before its wrap or at it, the window step
// at either end of its run or off it, every frame counter (even, odd, the
// wrap to 0), stopped or not, over colour words and tables of any values.
#include "tests/game/twins/palette.h"

TWIN_CASES(002E0A, 300) {
  palette::tables(c, rng);
  for (uint32_t at = CYCLE_DATA; at < CYCLE_DATA_END; at += 2) c.rom16(at, palette::word(rng));
  c.ram8(CYCLE_SUB, uint8_t(rng.one_in(8) ? rng.range(3, 0x7E) : rng.below(3)));
  c.ram8(CYCLE_WINDOW, uint8_t(rng.one_in(4) ? rng.next() : rng.below(11)));
  c.ram8(CYCLE_FRAME, uint8_t(rng.one_in(8) ? 0xFF : rng.next()));
  c.ram8(CYCLE_STOP, uint8_t(rng.one_in(3) ? rng.next() | 0x80 : rng.next() & 0x7F));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
