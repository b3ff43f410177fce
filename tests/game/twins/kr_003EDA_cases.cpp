// Unpack: a random image, its settings word with each unpacked bit on and
// off, coin bytes with nibbles at 0 and 15.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(003EDA, 300) {
  for (uint32_t at = EEPROM_IMAGE; at < EEPROM_IMAGE_END; at++) c.ram8(at, uint8_t(rng.next()));
  static constexpr uint8_t coins[] = {0x00, 0x0F, 0xF0, 0xFF, 0x11, 0x46};
  if (rng.one_in(2)) c.ram8(0x4022CE, rng.pick(coins));
  if (rng.one_in(2)) c.ram8(0x4022CF, rng.pick(coins));
  c.fill(OPTION_BYTES, OPTION_BYTES_SIZE, uint8_t(rng.next()));
}
