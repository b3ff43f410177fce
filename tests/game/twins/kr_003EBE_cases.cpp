// Read all: the board's chip holds what the test ROM's boot left there (it is
// write-disabled throughout); any port state, registers and SR.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(003EBE, 100) { eeprom::any_state(c, rng); }
