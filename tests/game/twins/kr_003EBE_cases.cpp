// Read all: the board's chip is erased and stays so, and what is in the image
// before is overwritten; any port shadow and registers.
#include "tests/game/twins/eeprom.h"

TWIN_CASES(003EBE, 100) {
  eeprom::port_state(c, rng);
  eeprom::any_sr(c, rng);
}
