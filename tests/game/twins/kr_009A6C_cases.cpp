// Line pointer selection: the buffer byte held or flipped to either value,
// plain or flipped screen, every flag bit, raster tables on or off.
#include "tests/game/twins/lines.h"

TWIN_CASES(009A6C, 256) {
  c.ram8(LINE_BUFFER_HOLD, uint8_t(rng.next()));
  c.ram8(LINE_BUFFER, rng.one_in(2) ? uint8_t(rng.pick({0x00, 0xFF})) : uint8_t(rng.next()));
  c.ram8(SCREEN_FLIP, lines::switch_byte(rng));
  c.ram8(RASTER_TABLES_ON, lines::switch_byte(rng));
  for (uint32_t flags : {LINE_FLAGS_4, LINE_FLAGS_6, LINE_FLAGS_8})
    c.ram8(flags, uint8_t(rng.one_in(6) ? rng.pick({0x00, 0xF0, 0xFF}) : rng.next()));
  c.sr = uint16_t(0x2700 | rng.below(32));
}
