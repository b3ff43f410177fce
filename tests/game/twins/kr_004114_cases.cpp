// Enable: any port state, registers and SR, which it keeps.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(004114, 100) { eeprom::any_state(c, rng); }
