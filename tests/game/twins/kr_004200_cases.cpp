// Write: every address end and random ones, data words with all, none and
// alternate bits set, junk in the registers' upper words.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(004200, 200) {
  static constexpr uint16_t patterns[] = {0x0000, 0xFFFF, 0x8000, 0x0001, 0xAAAA, 0x5555};
  int i = int(rng.below(8));
  c.d[0] = eeprom::word_address(rng, i);
  uint16_t data = i < 6 ? patterns[i] : uint16_t(rng.next());
  c.d[1] = (rng.next() & 0xFFFF0000u) | data;
  eeprom::port_state(c, rng);
  eeprom::any_sr(c, rng);
}
