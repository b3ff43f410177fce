// The command keeps every register and SR: any port state, registers and SR.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(004114, 100) {
  eeprom::port_state(c, rng);
  eeprom::any_sr(c, rng);
}
