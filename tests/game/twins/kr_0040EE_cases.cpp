// Erase: both address ends and random ones, any port state and SR.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(0040EE, 200) {
  c.d[0] = eeprom::word_address(rng, int(rng.below(4)));
  eeprom::port_state(c, rng);
  eeprom::any_sr(c, rng);
}
