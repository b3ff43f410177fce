// Read all: every case starts from an erased chip, which the write-disabled
// commands of the twins never change; any port state, registers and SR.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(003EBE, 100) { eeprom::any_state(c, rng); }
