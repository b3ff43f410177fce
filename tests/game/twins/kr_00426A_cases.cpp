// The wait: from any port shadow and busy byte, with any D0 and D1, which it
// keeps.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(00426A, 200) { eeprom::port_state(c, rng); }
