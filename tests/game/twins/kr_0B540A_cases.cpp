// Link reset: any ring and line state before, the ROM number of the
// example, of one, two or three digits, negative or any.
#include "tests/game/twins/serial.h"

TWIN_CASES(0B540A, 200) {
  serial::link(c, rng);
  c.rom16(SERIAL_ROM_WORD, rng.one_in(6) ? 3 : serial::number(rng));
}
